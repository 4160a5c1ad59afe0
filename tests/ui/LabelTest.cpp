#include "engine/host/Stage.h"
#include "support/EngineTest.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace engine {
namespace {

using Kit = EngineTest;

/// A kit label on the canvas, made from the template text given.
std::unique_ptr<QQuickItem> MakeLabel(const QString& label)
{
    Stage& stage = Stage::Current();
    QQmlComponent component(stage.Component("qrc:/qml/Kit/Overlay.qml").engine());
    component.setData(("import QtQuick\nimport Kit\n" + label).toUtf8(), {});
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(item) << component.errorString().toStdString();
    if (item)
        item->setParentItem(stage.Canvas());
    return item;
}

TEST_F(Kit, ALabelsShadowIsItsTextAtTheSizeThatTheLabelFittedItTo)
{
    struct Case {
        const char* label;
        const char* laterText;
        bool shrinks;
    };
    const Case cases[] = {
        {R"(Label { width: 600; height: 100; text: "FITS" })", nullptr, false},
        {R"(Label { width: 300; height: 100; text: "SHRINKS TO FIT" })", nullptr, true},
        {R"(Label { width: 120; height: 100; text: "SHRINKS AS FAR AS IT CAN, THEN ELIDES" })", nullptr, true},
        {R"(Title { width: 400; height: 120; text: "A LONG HEADING" })", nullptr, true},
        {R"(Label { width: 300; height: 100 })", "SHRINKS TO FIT", true},
        {R"(Label { width: 400; height: 100; text: "SHORT" })", "NOW IT IS MUCH TOO LONG", true},
        {R"(Label { width: 400; height: 100; text: "NOW IT IS MUCH TOO LONG" })", "SHORT", false},
        {R"(Label { width: 200; height: 100; fontSizeMode: Text.FixedSize; text: "KEEPS ITS SIZE" })", "AND ELIDES",
         false},
        {R"(Label { width: 400; height: 120; wrapMode: Text.Wrap; text: "A TEXT THAT WRAPS AND SHRINKS" })", nullptr,
         true},
    };
    for (const Case& each : cases) {
        const auto label = MakeLabel(each.label);
        ASSERT_TRUE(label);
        if (each.laterText)
            label->setProperty("text", each.laterText);
        Step();
        ASSERT_EQ(label->childItems().size(), 1);
        const QQuickItem& shadow = *label->childItems().front();
        SCOPED_TRACE(each.label);
        EXPECT_TRUE(shadow.isVisible());
        EXPECT_EQ(shadow.property("text"), label->property("text"));
        const int fitted = label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        EXPECT_EQ(fitted < label->property("size").toInt(), each.shrinks) << fitted;
        EXPECT_EQ(shadow.property("font").value<QFont>().pixelSize(), fitted);
        // Laid out at another size, the shadow's text would have another extent or end elsewhere.
        EXPECT_EQ(shadow.property("contentWidth"), label->property("contentWidth"));
        EXPECT_EQ(shadow.property("contentHeight"), label->property("contentHeight"));
        EXPECT_EQ(shadow.property("lineCount"), label->property("lineCount"));
        EXPECT_EQ(shadow.property("truncated"), label->property("truncated"));
    }
}

} // namespace
} // namespace engine
