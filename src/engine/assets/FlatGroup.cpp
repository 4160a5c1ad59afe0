#include "engine/assets/FlatGroup.h"

#include "engine/assets/PixelPicture.h"
#include "engine/assets/SpriteProvider.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The widest band, in the group's units: a turned picture's band is as tall as the picture's slope across it.
constexpr qreal BAND_WIDTH = 160;
/// Around what a band holds, in the group's units, for the rounding of its edges to pixels.
constexpr qreal MARGIN = 4;

bool IsPicture(const QQuickItem* item)
{
    return item->inherits("QQuickImage");
}

/// The child's place in its parent, reckoned as Qt reckons it for the renderer, so that it comes out alike.
QMatrix4x4 Placed(const QQuickItem& child)
{
    QMatrix4x4 matrix;
    if (child.x() != 0. || child.y() != 0.)
        matrix.translate(child.x(), child.y());
    if (child.scale() != 1. || child.rotation() != 0.) {
        const QPointF origin = child.transformOriginPoint();
        matrix.translate(origin.x(), origin.y());
        if (child.scale() != 1.)
            matrix.scale(child.scale(), child.scale());
        if (child.rotation() != 0.)
            matrix.rotate(child.rotation(), 0, 0, 1);
        matrix.translate(-origin.x(), -origin.y());
    }
    return matrix;
}

/// How far down and up an outline reaches between two lines across, or nothing where it does not reach there.
std::optional<std::pair<qreal, qreal>> Reach(const QPolygonF& outline, qreal left, qreal right)
{
    std::optional<std::pair<qreal, qreal>> reach;
    const auto add = [&reach](qreal y) {
        reach = reach ? std::pair{std::min(reach->first, y), std::max(reach->second, y)} : std::pair{y, y};
    };
    for (qsizetype corner = 0; corner < outline.size(); ++corner) {
        const QPointF from = outline[corner];
        const QPointF to = outline[(corner + 1) % outline.size()];
        if (from.x() >= left && from.x() <= right)
            add(from.y());
        for (const qreal x : {left, right}) {
            if (from.x() != to.x() && (x - from.x()) * (x - to.x()) < 0)
                add(from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x()));
        }
    }
    return reach;
}

} // namespace

struct FlatGroup::Picture {
    std::shared_ptr<SpriteProvider::Decoding> decoding;
    QMatrix4x4 placed;
    QSizeF size;
    qreal opacity = 1;
    bool smooth = true;
    /// Its layer.
    qreal z = 0;
    /// In the group's units.
    QPolygonF outline;
};

struct FlatGroup::Pictures {
    std::vector<Picture> pictures;
};

/// A band across the group: what the renderer holds of it, and paints. Its copy is made when it is first painted still,
/// and goes with it.
class FlatGroup::Band final : public QSGRenderNode {
public:
    /// The pictures of one layer that reach into the band, back to front, and how far up and down they reach. The
    /// layers of a band are copied one after the other; the bands share no pixel, so that none is copied out of turn.
    struct Layer {
        std::vector<int> covering;
        qreal top = 0, bottom = 0;
        QImage copy;
        QRect madeAt;
    };

    Band(QQuickWindow* window, FlatGroup* item, std::shared_ptr<const Pictures> pictures, std::vector<Layer> layers,
         QRectF rect)
        : m_window(window), m_item(item), m_pictures(std::move(pictures)), m_layers(std::move(layers)), m_rect(rect)
    {}

    void Changed() { m_changed = true; }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        const QRegion* clip = state->clipRegion();
        const QTransform transform = matrix()->toTransform();
        // As with a `PixelPicture`, the renderer repaints the whole band only in a frame in which it changed or moved:
        // the copy, which is see-through a layer at a time, may take the place of the pictures painted one by one only
        // then.
        const bool moved = m_painted && transform != m_last;
        const bool whole = std::exchange(m_changed, false) || moved || !m_painted;
        m_last = transform;
        m_painted = true;
        if (!painter || (clip && clip->isEmpty()))
            return;

        painter->setTransform(QTransform());
        painter->setRenderHint(QPainter::Antialiasing, false);
        const bool straight = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
        if (!straight) {
            PaintEach(*painter, transform, transform.mapRect(m_rect).toAlignedRect(), clip);
            return;
        }
        // A copy made for this very transform is right however the band came there; one is made only once it stays.
        bool copied = (m_made && transform == m_madeFor) || (!moved && whole && Make(transform));
        if (copied && !m_copied && !whole) {
            copied = false;
            QMetaObject::invokeMethod(m_item, [item = m_item] { item->update(); }, Qt::QueuedConnection);
        }
        m_copied = copied;
        if (!copied) {
            PaintEach(*painter, transform, Columns(transform), clip);
            return;
        }
        painter->setClipping(false);
        painter->setOpacity(inheritedOpacity());
        for (const Layer& layer : m_layers) {
            // Each part of the clip is copied by itself, as a `PixelPicture` does.
            const auto copyPart = [&](const QRect& part) {
                if (const QRect target = layer.madeAt & part; !target.isEmpty())
                    painter->drawImage(target.topLeft(), layer.copy, target.translated(-layer.madeAt.topLeft()));
            };
            if (!clip)
                copyPart(layer.madeAt);
            for (const QRect& part : clip ? *clip : QRegion())
                copyPart(part);
        }
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    /// Where a picture lies on the screen, as the renderer would place it.
    static QTransform OnScreen(const QTransform& group, const Picture& picture)
    {
        return picture.placed.toTransform() * group;
    }

    static void Paint(QPainter& painter, const Picture& picture, const QTransform& transform)
    {
        const QImage& pixels = SpriteProvider::Pixels(*picture.decoding);
        if (pixels.isNull())
            return;
        painter.setTransform(transform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.smooth);
        painter.drawImage(QRectF(QPointF(), picture.size), pixels, QRectF(pixels.rect()));
    }

    /// The band's whole pixels, from its top to its bottom, on a screen to which it is not turned. Its sides are
    /// rounded as its neighbours' are, so that the bands share no pixel and leave none out.
    QRect Columns(const QTransform& transform, qreal top, qreal bottom) const
    {
        const QPointF topLeft = transform.map(QPointF(m_rect.left(), top));
        const QPointF bottomRight = transform.map(QPointF(m_rect.right(), bottom));
        return {QPoint(qRound(topLeft.x()), int(std::floor(topLeft.y()))),
                QPoint(qRound(bottomRight.x()) - 1, int(std::ceil(bottomRight.y())) - 1)};
    }
    QRect Columns(const QTransform& transform) const { return Columns(transform, m_rect.top(), m_rect.bottom()); }

    /// Each layer's copy is made where it shows, on a picture as large as the screen: Qt finds the pixel of a turned
    /// picture that covers a pixel of the screen through that pixel's coordinates, and a copy made at its own came out
    /// a pixel of the sprite aside on some of its edges. Only the part that the layer covers is cleared and painted.
    bool Make(const QTransform& transform)
    {
        m_madeFor = transform;
        const QRect all = Columns(transform);
        // What reaches off the screen is left to be painted as it is.
        m_made = !all.isEmpty() && all.left() >= 0 && all.top() >= 0;
        if (!m_made)
            return false;
        m_screen = Screen(all.bottomRight() + QPoint(1, 1));
        for (Layer& layer : m_layers) {
            layer.madeAt = Columns(transform, layer.top, layer.bottom) & all;
            for (int row = layer.madeAt.top(); row <= layer.madeAt.bottom(); ++row)
                std::fill_n(reinterpret_cast<QRgb*>(m_screen->scanLine(row)) + layer.madeAt.left(),
                            layer.madeAt.width(), 0);
            {
                QPainter painter(m_screen.get());
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setClipRect(layer.madeAt);
                for (const int index : layer.covering) {
                    const Picture& picture = m_pictures->pictures[index];
                    painter.setOpacity(picture.opacity);
                    Paint(painter, picture, OnScreen(transform, picture));
                }
            }
            layer.copy = m_screen->copy(layer.madeAt);
        }
        return true;
    }

    /// The picture as large as the screen, shared by the bands that show, which reaches at least to that corner.
    std::shared_ptr<QImage> Screen(QPoint corner) const
    {
        static std::weak_ptr<QImage> shared;
        std::shared_ptr<QImage> screen = shared.lock();
        if (!screen || screen->width() < corner.x() || screen->height() < corner.y()) {
            const QSize size = m_window->size().expandedTo(QSize(corner.x(), corner.y()));
            screen = std::make_shared<QImage>(size, QImage::Format_ARGB32_Premultiplied);
            shared = screen;
        }
        return screen;
    }

    /// As the renderer paints the pictures itself, each faded by itself.
    void PaintEach(QPainter& painter, const QTransform& transform, const QRect& covered, const QRegion* clip) const
    {
        QRegion region(covered);
        if (clip)
            region &= *clip;
        if (region.isEmpty())
            return;
        painter.setClipRegion(region, Qt::ReplaceClip);
        for (const Layer& layer : m_layers) {
            for (const int index : layer.covering) {
                const Picture& picture = m_pictures->pictures[index];
                painter.setOpacity(inheritedOpacity() * picture.opacity);
                Paint(painter, picture, OnScreen(transform, picture));
            }
        }
    }

    QQuickWindow* m_window;
    FlatGroup* m_item;
    std::shared_ptr<const Pictures> m_pictures;
    std::vector<Layer> m_layers;
    QRectF m_rect;
    std::shared_ptr<QImage> m_screen;
    QTransform m_madeFor, m_last;
    bool m_changed = true, m_painted = false, m_copied = false, m_made = false;
};

FlatGroup::FlatGroup(QQuickItem* parent) : QQuickItem(parent) {}

FlatGroup::~FlatGroup()
{
    // The children are let go of after this part of the group is gone, and tell of it as they go.
    for (const QQuickItem* child : childItems())
        disconnect(child, nullptr, this, nullptr);
}

void FlatGroup::componentComplete()
{
    QQuickItem::componentComplete();
    Refresh();
}

void FlatGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange && IsPicture(data.item) && m_watching)
        Watch(data.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        Changed();
    if (change == ItemSceneChange || change == ItemChildAddedChange || change == ItemVisibleHasChanged ||
        change == ItemOpacityHasChanged)
        Refresh();
}

bool FlatGroup::Ours() const
{
    return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
           SpriteProvider::Of(this);
}

void FlatGroup::Watch(QQuickItem* child)
{
    for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::rotationChanged, &QQuickItem::scaleChanged,
                              &QQuickItem::opacityChanged, &QQuickItem::visibleChanged, &QQuickItem::zChanged})
        connect(child, signal, this, &FlatGroup::Changed);
    connect(child, &QQuickItem::transformOriginChanged, this, &FlatGroup::Changed);
    const QMetaObject* type = child->metaObject();
    const int changedSlot = metaObject()->indexOfMethod("Changed()");
    for (const char* name : {"source", "smooth"}) {
        if (const QMetaProperty property = type->property(type->indexOfProperty(name)); property.hasNotifySignal())
            connect(child, property.notifySignal(), this, metaObject()->method(changedSlot));
    }
}

void FlatGroup::Refresh()
{
    if (!isComponentComplete())
        return;
    const bool ours = Ours();
    const bool shows = ours && isVisible() && opacity() > 0;
    // The children are watched only while the group shows, since a connection costs each of them a table of its
    // signals, and a machine has a thousand strokes or more: shown again, the group takes them as they are.
    const bool watch = shows && !m_watching;
    const bool unwatch = !shows && m_watching;
    m_watching = shows;
    for (QQuickItem* child : childItems()) {
        if (!IsPicture(child))
            continue;
        SetHasContents(*child, !ours);
        if (watch)
            Watch(child);
        if (unwatch)
            disconnect(child, nullptr, this, nullptr);
    }
    if (watch)
        m_changed = true;
    SetHasContents(*this, shows);
}

void FlatGroup::Changed()
{
    m_changed = true;
    update();
}

std::shared_ptr<const FlatGroup::Pictures> FlatGroup::Collect() const
{
    auto pictures = std::make_shared<Pictures>();
    SpriteProvider* sprites = SpriteProvider::Of(this);
    QList<QQuickItem*> children = childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children) {
        if (!IsPicture(child) || !child->isVisible() || child->opacity() <= 0 || child->size().isEmpty())
            continue;
        std::optional<SpriteProvider::Shared> found =
            sprites->Request(child->property("source").toUrl(), [](QSize whole) { return whole; }, true);
        if (!found || !found->decoding)
            continue;
        const QRectF bounds = child->boundingRect();
        pictures->pictures.push_back({
            .decoding = std::move(found->decoding),
            .placed = Placed(*child),
            .size = child->size(),
            .opacity = child->opacity(),
            .smooth = child->smooth(),
            .z = child->z(),
            .outline =
                QPolygonF({child->mapToItem(this, bounds.topLeft()), child->mapToItem(this, bounds.topRight()),
                           child->mapToItem(this, bounds.bottomRight()), child->mapToItem(this, bounds.bottomLeft())}),
        });
    }
    return pictures;
}

QSGNode* FlatGroup::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    if (old && !std::exchange(m_changed, false)) {
        for (QSGNode* band = old->firstChild(); band; band = band->nextSibling()) {
            static_cast<Band*>(band)->Changed();
            band->markDirty(QSGNode::DirtyMaterial);
        }
        return old;
    }
    delete old;
    m_changed = false;
    const std::shared_ptr<const Pictures> pictures = Collect();
    QRectF all;
    for (const Picture& picture : pictures->pictures)
        all |= picture.outline.boundingRect();
    auto* root = new QSGNode;
    if (all.isEmpty())
        return root;
    all.adjust(-MARGIN, -MARGIN, MARGIN, MARGIN);
    const int bands = int(std::ceil(all.width() / BAND_WIDTH));
    // The pictures of one layer are flattened together, and each layer by itself: faded, the pictures of a layer are
    // see-through together, but one layer still shows through another as it did.
    std::vector<std::pair<int, int>> layers;
    for (int first = 0; first < std::ssize(pictures->pictures);) {
        int end = first + 1;
        while (end < std::ssize(pictures->pictures) && pictures->pictures[end].z == pictures->pictures[first].z)
            ++end;
        layers.emplace_back(first, end);
        first = end;
    }
    for (int band = 0; band < bands; ++band) {
        const qreal left = all.left() + all.width() * band / bands;
        const qreal right = band + 1 == bands ? all.right() : all.left() + all.width() * (band + 1) / bands;
        std::vector<Band::Layer> reaching;
        for (const auto& [first, end] : layers) {
            Band::Layer layer;
            std::optional<std::pair<qreal, qreal>> reach;
            for (int index = first; index < end; ++index) {
                // Its outline, widened by the margin, between the band's sides.
                const auto part = Reach(pictures->pictures[index].outline, left - MARGIN, right + MARGIN);
                if (!part)
                    continue;
                layer.covering.push_back(index);
                reach = reach ? std::pair{std::min(reach->first, part->first), std::max(reach->second, part->second)}
                              : *part;
            }
            if (!reach)
                continue;
            layer.top = reach->first - MARGIN;
            layer.bottom = reach->second + MARGIN;
            reaching.push_back(std::move(layer));
        }
        if (reaching.empty())
            continue;
        qreal top = reaching.front().top, bottom = reaching.front().bottom;
        for (const Band::Layer& layer : reaching) {
            top = std::min(top, layer.top);
            bottom = std::max(bottom, layer.bottom);
        }
        const QRectF rect(QPointF(left, top), QPointF(right, bottom));
        root->appendChildNode(new Band(window(), this, pictures, std::move(reaching), rect));
    }
    return root;
}

} // namespace engine
