#include "engine/host/Stage.h"
#include "support/EngineTest.h"

#include <QQmlComponent>
#include <QQuickItem>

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

} // namespace
} // namespace engine
