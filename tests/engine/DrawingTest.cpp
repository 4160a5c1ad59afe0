#include "engine/host/Stage.h"
#include "support/EngineTest.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {
namespace {

/// What the software renderer draws into the stage's picture.
struct Drawing : EngineTest {
    void TearDown() override
    {
        m_root.reset();
        EngineTest::TearDown();
    }

    QQuickItem* Show(const QByteArray& qml)
    {
        Stage& stage = Stage::Current();
        QQmlComponent component(stage.Component("qrc:/qml/Kit/Overlay.qml").engine());
        component.setData("import QtQuick\nimport Engine\n" + qml, {});
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(m_root) << component.errorString().toStdString();
        m_root->setParentItem(stage.Canvas());
        Step();
        return m_root.get();
    }

    /// The pixel under a point of the item, in its own units, once the frame is drawn.
    static QRgb PixelAt(const QQuickItem& item, QPointF point)
    {
        return Stage::Current().Render().pixel(item.mapToScene(point).toPoint());
    }

    /// Whether the frame comes out painted in part as it does painted whole, which a repaint area over all of it
    /// forces.
    static bool PaintedInPartAsWhole(QQuickItem& whole)
    {
        const QImage inPart = Stage::Current().Render().copy();
        whole.setProperty("active", true);
        const QImage& painted = Stage::Current().Render();
        whole.setProperty("active", false);
        return inPart == painted;
    }

    std::unique_ptr<QQuickItem> m_root;
};

TEST_F(Drawing, ARepaintAreaHasAllOfItsRectangleRepaintedInEveryFrameWhileItIsActive)
{
    QQuickItem* root = Show(R"(Item {
        width: 1000; height: 600
        Rectangle { anchors.fill: parent; color: "navy" }
        RepaintArea { objectName: "area"; x: 100; y: 100; width: 300; height: 200 }
    })");
    auto* area = root->findChild<QQuickItem*>("area");
    ASSERT_TRUE(area);
    // What the renderer does not repaint keeps whatever was in the picture.
    const QRgb scribble = qRgb(255, 0, 255);
    const auto scribbleAndDraw = [&] {
        const_cast<QImage&>(Stage::Current().Render()).fill(scribble);
        Step();
    };

    for (int frame = 0; frame < 2; ++frame) {
        scribbleAndDraw();
        EXPECT_NE(PixelAt(*area, {1, 1}), scribble);
        EXPECT_NE(PixelAt(*area, {299, 199}), scribble);
        EXPECT_EQ(PixelAt(*root, {50, 50}), scribble);
        EXPECT_EQ(PixelAt(*root, {450, 350}), scribble);
    }
    area->setProperty("active", false);
    Step();
    scribbleAndDraw();
    EXPECT_EQ(PixelAt(*area, {150, 100}), scribble);
}

TEST_F(Drawing, PicturesThatSpringIntoViewArePaintedAlikeInPartAndWhole)
{
    // Tiles with sparkles over them spring into view, as in the bonus game: through the pop-in and after it, the frame
    // that the renderer repaints in part, where the sparkles changed, is the frame that it paints whole.
    QQuickItem* root = Show(R"(import Kit
    Item {
        width: 2048; height: 1536
        Item {
            x: 137; y: 211; width: 1700; height: 700
            PopIn on scale { running: true }
            Grid {
                x: 31; y: 17; columns: 5; spacing: 24
                Repeater {
                    model: 10
                    FlatPicture {
                        id: tile
                        required property int index
                        width: 278; height: 286
                        sprite: ["coins", "sparkle", "rays"][index % 3]
                        Sparkles { count: 1 + tile.index % 3 }
                    }
                }
            }
        }
        RepaintArea { objectName: "whole"; anchors.fill: parent; z: 1; active: false }
    })");
    QQuickItem* whole = root->findChild<QQuickItem*>("whole");
    ASSERT_TRUE(whole);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        ASSERT_TRUE(PaintedInPartAsWhole(*whole)) << "frame " << frame;
    }
}

TEST_F(Drawing, PicturesFollowTheSizeOfTheWindowAndKnowTheSoftwareRenderer)
{
    // Every picture reads the one display, and not its own window, screen and renderer.
    QQuickItem* root = Show(R"(import Kit
    Item {
        width: 1000; height: 600
        Picture { objectName: "plain"; width: 300; height: 300; sprite: "coins" }
        FlatPicture { objectName: "flat"; x: 400; width: 300; height: 300; sprite: "coins" }
    })");
    auto* plain = root->findChild<QQuickItem*>("plain");
    auto* flat = root->findChild<QQuickItem*>("flat");
    ASSERT_TRUE(plain && flat);
    EXPECT_TRUE(flat->property("prescaled").toBool());
    EXPECT_FALSE(flat->smooth());

    Stage& stage = Stage::Current();
    const QSize before = stage.Window().size();
    const std::vector<std::pair<QSize, double>> cases{{{2048, 1536}, 1.0}, {{1024, 1536}, 0.5}, {{2048, 384}, 0.25}};
    for (const auto& [size, pixels] : cases) {
        stage.Resize(size);
        Step();
        EXPECT_DOUBLE_EQ(plain->property("pixels").toDouble(), pixels) << size.width() << "x" << size.height();
        EXPECT_DOUBLE_EQ(flat->property("pixels").toDouble(), pixels) << size.width() << "x" << size.height();
    }
    stage.Resize(before);
    Step();
}

TEST_F(Drawing, APictureThatLosesItsSpriteIsPaintedNoMore)
{
    // As a screen under a curtain lets go of its pictures: what the renderer held of one must go with it.
    QQuickItem* root = Show(R"(import Kit
    Item {
        width: 1000; height: 600
        Rectangle { anchors.fill: parent; color: "navy" }
        FlatPicture { objectName: "picture"; x: 100; y: 100; width: 300; height: 300; sprite: "coins" }
    })");
    auto* picture = root->findChild<QQuickItem*>("picture");
    ASSERT_TRUE(picture);
    const QRgb ground = PixelAt(*root, {50, 50});
    const auto painted = [&] {
        const QImage& frame = Stage::Current().Render();
        const QRect covered = picture->mapRectToScene(picture->boundingRect()).toAlignedRect() & frame.rect();
        int count = 0;
        for (int y = covered.top(); y <= covered.bottom(); ++y) {
            for (int x = covered.left(); x <= covered.right(); ++x)
                count += frame.pixel(x, y) != ground ? 1 : 0;
        }
        return count;
    };
    ASSERT_GT(painted(), 0);

    picture->setProperty("sprite", "");
    Step();
    EXPECT_EQ(painted(), 0);
}

TEST_F(Drawing, AFlatGroupPaintsItsTurnedPicturesAsTheyPaintThemselvesAndLetsGoOfThemUnseen)
{
    // Strokes turned as a pay line's are, in a layer of glows and one of cores, neither of which overlaps itself: the
    // group's copy comes out as the strokes do, whole, faded, and where the renderer repaints only a part of it.
    const QByteArray strokes = R"(
        Repeater {
            model: 3
            Image {
                required property int index
                source: "qrc:/Sprites/line_stroke.png"; smooth: false
                x: 137 + index * 330; y: 211 + index * 97; width: 260.3; height: 34; rotation: 17.5 + index * 9
            }
        }
        Repeater {
            model: 3
            Image {
                required property int index
                source: "qrc:/Sprites/line_stroke.png"; smooth: false; z: 1
                x: 140 + index * 330; y: 222 + index * 97; width: 255.1; height: 11; rotation: 17.5 + index * 9
            }
        })";
    QQuickItem* root = Show("Item { width: 2048; height: 1536\n Rectangle { anchors.fill: parent; color: \"navy\" }\n"
                            "Item { objectName: \"plain\"; anchors.fill: parent\n" +
                            strokes +
                            "}\n"
                            "FlatGroup { objectName: \"flat\"; anchors.fill: parent; visible: false\n" +
                            strokes +
                            "}\n"
                            "Rectangle { objectName: \"passing\"; width: 90; height: 90; color: \"gold\"; z: 2 }\n"
                            "RepaintArea { objectName: \"whole\"; anchors.fill: parent; z: 3; active: false } }");
    auto* plain = root->findChild<QQuickItem*>("plain");
    auto* flat = root->findChild<QQuickItem*>("flat");
    auto* passing = root->findChild<QQuickItem*>("passing");
    auto* whole = root->findChild<QQuickItem*>("whole");
    ASSERT_TRUE(plain && flat && passing && whole);
    const auto show = [&](QQuickItem* group, double opacity) {
        plain->setVisible(group == plain);
        flat->setVisible(group == flat);
        group->setOpacity(opacity);
        Step();
        whole->setProperty("active", true);
        const QImage painted = Stage::Current().Render().copy();
        whole->setProperty("active", false);
        return painted;
    };

    for (const double opacity : {1.0, 0.45}) {
        const QImage alone = show(plain, opacity);
        EXPECT_TRUE(show(flat, opacity) == alone) << "at " << opacity;
    }
    // A square that passes over the strokes has the renderer repaint them in part, with a clip of many rectangles.
    for (int frame = 0; frame < 12; ++frame) {
        passing->setPosition({100.0 + frame * 83, 200.0 + frame * 31});
        Step();
        ASSERT_TRUE(PaintedInPartAsWhole(*whole)) << "frame " << frame;
    }

    // Wholly see-through, it holds no picture; the strokes still paint nothing themselves.
    flat->setOpacity(0);
    Step();
    EXPECT_FALSE(flat->flags().testFlag(QQuickItem::ItemHasContents));
    for (QQuickItem* stroke : flat->childItems())
        EXPECT_FALSE(stroke->flags().testFlag(QQuickItem::ItemHasContents));
}

} // namespace
} // namespace engine
