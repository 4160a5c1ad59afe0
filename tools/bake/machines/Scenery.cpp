/*
 * Paints a machine's scenery from the names and colours in its Scene. PaintScene scales the
 * painter so that all drawing happens on a canvas 900 units high, then runs the steps from back to
 * front: sky, land, air and, if wanted, props. Each step paints over the one before, so their
 * order matters. The steps share one random generator seeded from the scene, which lets a scene
 * look scattered and still come out the same on the next bake.
 */
#include "bake/machines/Machine.h"

#include <random>

namespace bake::machines {

namespace {

/// Scenes are laid out on a canvas of this height, and of whatever width the picture's shape gives.
constexpr qreal HEIGHT = 900;
constexpr int LAYERS = 3;

// Every call to Between or m_random takes the next number of a single sequence. One draw more or
// fewer in an early step therefore shifts everything random that comes after it.
class SceneryPainter {
public:
    SceneryPainter(QPainter& painter, const Scene& scene, qreal width)
        : m_painter(painter), m_scene(scene), m_width(width), m_random(scene.sky[1].rgb())
    {}

    void Sky()
    {
        const QRectF sky(0, 0, m_width, HEIGHT);
        // The gradient is laid over the top 74 percent, down to 666, while the fill covers the
        // whole canvas; the land begins around 620.
        m_painter.fillRect(sky, Vertical({0, 0, m_width, HEIGHT * 0.74}, m_scene.sky));
        DrawRays(m_painter, {m_width / 2, 440}, m_width * 0.8, 18, QColor(255, 255, 255, 46));
        if (!m_scene.orb.isValid())
            return;
        const QPointF centre(m_width * 0.87, 240);
        DrawGlow(m_painter, centre, 330, WithAlpha(m_scene.orb, 0.6));
        m_painter.setBrush(Radial(centre, 95, {m_scene.orb.lighter(115), m_scene.orb}));
        m_painter.drawEllipse(centre, 95, 95);
    }

    void Land()
    {
        // Curtains and grids draw a complete setting of their own and skip the layers.
        if (m_scene.land == "curtains")
            return Curtains();
        if (m_scene.land == "grid")
            return Grid();
        // The layers run from far to near with bases at 620, 715 and 810, so nearer land covers
        // farther land. The farthest takes the first ground colour mixed with the lowest sky
        // colour, the middle one takes that ground colour plain, and the nearest takes the second.
        for (int layer = 0; layer < LAYERS; ++layer) {
            const qreal base = 620 + layer * 95;
            const QColor color = layer == 0 ? Mix(m_scene.ground[0], m_scene.sky[2], 0.4) : m_scene.ground[layer - 1];
            // Set before the call because the shapes in Layer fill with whatever brush is current.
            m_painter.setBrush(Vertical({0, base - 220, 1, 480}, {color.lighter(122), color, color.darker(135)}));
            Layer(base, layer);
        }
    }

    void Air()
    {
        const std::string& air = m_scene.air;
        // The number of pieces follows the width: a canvas 1600 wide gets 67. "none" never enters
        // the loop, and an unknown name throws on the first pass.
        for (int i = 0; air != "none" && i < m_width / 24; ++i) {
            // Braces evaluate their entries from left to right, so x always takes its random
            // number before y. Stars stay above 520, clear of the land.
            const QPointF at{Between(0, m_width), Between(0, air == "stars" ? 520 : HEIGHT)};
            const qreal size = Between(3, 11);
            if (air == "stars") {
                DrawSparkle(m_painter, at, size * 1.2, QColor(255, 250, 230, 220));
            } else if (air == "lights") {
                DrawGlow(m_painter, at, size * 2.6, QColor(255, 240, 150, 190));
            } else if (air == "bubbles") {
                const QColor clear(255, 255, 255, 10);
                // Nearly clear from the middle outwards and bright only towards the rim, which
                // makes a disc look hollow.
                m_painter.setBrush(Radial(at, size * 2, {clear, clear, QColor(255, 255, 255, 130)}));
                m_painter.drawEllipse(at, size * 2, size * 2);
            } else if (air == "snow" || air == "petals") {
                m_painter.setBrush(air == "snow" ? QColor(255, 255, 255, 200) : QColor(255, 232, 240, 210));
                m_painter.drawEllipse(at, size * 0.7, size * (air == "snow" ? 0.7 : 0.4));
            } else {
                throw std::runtime_error("there is no air '" + air + "'");
            }
        }
    }

    void Props()
    {
        // The host's portrait stands at the lower left beside the reels, so the large figure on the left keeps to the
        // sky above it, near enough to the edge to stay out of sight where a narrow screen crops the scene.
        DrawFigure(m_painter, m_scene.props[0], {75, 330}, 240, 0);
        DrawFigure(m_painter, m_scene.props[2], {m_width - 140, 640}, 380, 0);
        DrawFigure(m_painter, m_scene.props[1], {90, 830}, 150, -8);
        DrawFigure(m_painter, m_scene.props[3], {m_width - 70, 820}, 170, 8);
    }

private:
    // Steps through the range in thousandths; low can come up but high can't, so Between(0, 6)
    // ends at 5.994.
    qreal Between(qreal low, qreal high) { return low + (high - low) * static_cast<qreal>(m_random() % 1000) / 1000; }

    // The nearest layer of peaks, pyramids and mesas is a gentle swell instead, which is why that
    // test stands before the ones for spikes and blocks.
    void Layer(qreal base, int layer)
    {
        const std::string& land = m_scene.land;
        const bool isNear = layer == LAYERS - 1;
        if (land == "waves")
            Swell(base, 14, 30 + layer * 10);
        else if (land == "hills" || (isNear && (land == "peaks" || land == "pyramids" || land == "mesas")))
            Swell(base, 42, 170);
        else if (land == "peaks" || land == "pyramids")
            Spikes(base, land == "peaks" ? 200 : 430, 230, 250);
        else if (land == "crystals")
            Spikes(base, 85, 60, 300);
        else if (land == "city" || land == "mesas")
            Blocks(base, land == "city");
        else if (land == "clouds")
            Clouds(base);
        else
            throw std::runtime_error("there is no land '" + land + "'");
    }

    void Swell(qreal base, qreal height, qreal length)
    {
        const qreal phase = Between(0, 6);
        // Starts along the bottom edge and then follows the surface from left to right. The loop
        // runs past the width so that the last point lies beyond the right edge; at 1600 it is
        // 1602.
        QPolygonF outline{{m_width, HEIGHT}, {0, HEIGHT}};
        // The second, faster sine keeps the crests uneven. Together they stray at most 1.4 times
        // the height from the base.
        for (int x = 0; x <= m_width + 6; x += 6)
            outline << QPointF(x, base + height * (std::sin(x / length + phase) + 0.4 * std::sin(x / length * 2.3)));
        m_painter.drawPolygon(outline);
    }

    void Spikes(qreal base, qreal spacing, qreal halfWidth, qreal height)
    {
        // Kept because the shading below replaces the brush, and the next spike needs the
        // original.
        const QBrush fill = m_painter.brush();
        // Runs on past the right edge, since a spike with its tip outside can still show its left
        // slope.
        for (qreal x = Between(-60, 120); x < m_width + halfWidth; x += spacing * Between(0.7, 1.3)) {
            const QPointF tip(x, base - height * Between(0.45, 1));
            // Widens the foot in proportion to the drop, so all spikes of a layer have the same
            // slope. With a half width of 230, a height of 250 and a tip at 495, the drop to 900
            // is 405 and the spread 372.6.
            const qreal spread = halfWidth * (HEIGHT - tip.y()) / height;
            m_painter.setBrush(fill);
            m_painter.drawPolygon(QPolygonF{tip, {x + spread, HEIGHT}, {x - spread, HEIGHT}});
            // A faint dark face over part of the right side makes the flat triangle look solid.
            m_painter.setBrush(QColor(10, 0, 40, 50));
            m_painter.drawPolygon(QPolygonF{tip, {x + spread, HEIGHT}, {x + spread * 0.25, HEIGHT}});
        }
    }

    void Blocks(qreal base, bool lit)
    {
        // Lit blocks are narrow buildings set 6 apart; the others are broad, rounder mesas with
        // wide gaps.
        for (qreal x = Between(-80, 0); x < m_width;) {
            const QRectF block(x, base - Between(30, 250), lit ? Between(70, 130) : Between(130, 240), HEIGHT);
            m_painter.drawRoundedRect(block, lit ? 4 : 26, lit ? 4 : 26);
            for (int window = 0; lit && window < 60; ++window) {
                const int storey = window / 4;
                // Four windows to a storey and 28 units between storeys. In a block 100 wide they
                // start at 12, 33, 54 and 75.
                const QPointF at(12 + window % 4 * (block.width() - 16) / 4, 16 + storey * 28);
                // About two windows in five are lit, and the number is drawn for dark ones as
                // well.
                if (m_random() % 5 < 2)
                    m_painter.fillRect(QRectF(block.topLeft() + at, QSizeF(9, 13)), QColor(255, 220, 120, 170));
            }
            x = block.right() + (lit ? 6 : Between(60, 260));
        }
        // Closes the gaps between the blocks from 40 below the base, and covers the windows down
        // there.
        m_painter.drawRect(QRectF(0, base + 40, m_width, HEIGHT));
    }

    void Clouds(qreal base)
    {
        // Centres lie less than 150 apart and each radius is at least 80, so neighbouring puffs
        // always overlap. The rectangle below hides their lower halves.
        for (qreal x = 0; x < m_width + 100; x += Between(80, 150)) {
            const qreal radius = Between(80, 140);
            m_painter.drawEllipse(QPointF(x, base + 70), radius, radius);
        }
        m_painter.drawRect(QRectF(0, base + 70, m_width, HEIGHT));
    }

    void Curtains()
    {
        const QRectF stage(0, 740, m_width, HEIGHT - 740);
        m_painter.fillRect(stage, Vertical(stage, {m_scene.ground[1], m_scene.ground[1].darker(220)}));
        // Goes from the innermost fold to the edge, so that each outer fold overlaps the one
        // inside it. The square of the fold shortens the cloth: the outermost ends at 860 and the
        // innermost at 444, as if drawn aside.
        for (int fold = 4; fold >= 0; --fold) {
            for (const qreal x : {fold * 52.0, m_width - fold * 52.0}) {
                QLinearGradient cloth(x - 34, 0, x + 34, 0);
                cloth.setStops({{0, m_scene.ground[1]}, {0.5, m_scene.ground[0]}, {1, m_scene.ground[1]}});
                m_painter.fillPath(Rounded({x - 34, -40, 68, 900.0 - fold * fold * 26}, 34), cloth);
            }
        }
        m_painter.setPen(QPen(QColor("#ffc933"), 7));
        m_painter.setBrush(Vertical({0, 0, 1, 110}, {m_scene.ground[1], m_scene.ground[0]}));
        for (int x = 0; x < m_width + 100; x += 200)
            m_painter.drawEllipse(QPointF(x, 0), 125, 100);
        // Takes the gold pen off again; otherwise the bubbles, snow or petals drawn next would get
        // an outline.
        m_painter.setPen(Qt::NoPen);
    }

    void Grid()
    {
        constexpr qreal HORIZON = 600;
        m_painter.fillRect(QRectF(0, HORIZON, m_width, HEIGHT), m_scene.ground[1]);
        m_painter.setPen(QPen(WithAlpha(m_scene.ground[0], 0.7), 3));
        for (int i = -16; i <= 16; ++i)
            m_painter.drawLine(QLineF(m_width / 2 + i * 60, HORIZON, m_width / 2 + i * 220, HEIGHT));
        // Squaring spreads the lines towards the viewer: 600, 606, 624 and so on to 894, just
        // inside the canvas.
        for (int i = 0; i < 8; ++i)
            m_painter.drawLine(QLineF(0, HORIZON + i * i * 6, m_width, HORIZON + i * i * 6));
        m_painter.setPen(Qt::NoPen);
    }

    QPainter& m_painter;
    const Scene& m_scene;
    qreal m_width;
    std::mt19937 m_random;
};

} // namespace

QImage PaintScene(const Scene& scene, QSize size, bool withProps)
{
    return Paint(size, [&](QPainter& painter) {
        // A picture of 800 by 450 has a scale of 0.5 and so a canvas 1600 wide, the same layout as
        // at 1600 by 900.
        const qreal scale = size.height() / HEIGHT;
        painter.scale(scale, scale);
        SceneryPainter scenery(painter, scene, size.width() / scale);
        scenery.Sky();
        scenery.Land();
        scenery.Air();
        if (withProps)
            scenery.Props();
    });
}

} // namespace bake::machines
