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

/// Whether the shadow shows the label's text as the label shows it: laid out at another size, it would have another
/// extent or end elsewhere.
void ExpectShadowMatches(const QQuickItem& label)
{
    ASSERT_EQ(label.childItems().size(), 1);
    const QQuickItem& shadow = *label.childItems().front();
    EXPECT_TRUE(shadow.isVisible());
    EXPECT_EQ(shadow.property("text"), label.property("text"));
    EXPECT_EQ(shadow.property("font").value<QFont>().pixelSize(),
              label.property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
    EXPECT_EQ(shadow.property("contentWidth"), label.property("contentWidth"));
    EXPECT_EQ(shadow.property("contentHeight"), label.property("contentHeight"));
    EXPECT_EQ(shadow.property("lineCount"), label.property("lineCount"));
    EXPECT_EQ(shadow.property("truncated"), label.property("truncated"));
}

TEST_F(Kit, ALabelsShadowIsItsTextAtTheSizeThatTheLabelFittedItTo)
{
    struct Case {
        const char* label;
        /// Changes made one frame after another once it is laid out, such as the numbers of a counter that counts.
        std::vector<std::pair<const char*, QVariant>> later;
        bool shrinks;
    };
    const Case cases[] = {
        {R"(Label { width: 600; height: 100; text: "FITS" })", {}, false},
        {R"(Label { width: 300; height: 100; text: "SHRINKS TO FIT" })", {}, true},
        {R"(Label { width: 120; height: 100; text: "SHRINKS AS FAR AS IT CAN, THEN ELIDES" })", {}, true},
        {R"(Title { width: 400; height: 120; text: "A LONG HEADING" })", {}, true},
        {R"(Label { width: 300; height: 100 })", {{"text", "SHRINKS TO FIT"}}, true},
        {R"(Label { width: 400; height: 100; text: "SHORT" })", {{"text", "NOW IT IS MUCH TOO LONG"}}, true},
        {R"(Label { width: 400; height: 100; text: "NOW IT IS MUCH TOO LONG" })", {{"text", "SHORT"}}, false},
        {R"(Label { width: 400; height: 100; text: "1,000" })",
         {{"text", "1,001"},
          {"text", "1,000,000,000"},
          {"text", "1,000,000,001"},
          {"text", "10"},
          {"text", "1,000,000,000,000,000,000,000"}},
         true},
        {R"(Label { width: 400; height: 100; text: "FITS AT EVERY SIZE" })", {{"size", 30}, {"size", 40}}, false},
        {R"(Label { width: 600; height: 100; text: "SHRINKS WHEN NARROWER" })", {{"width", 300}}, true},
        {R"(Label { width: 200; height: 100; fontSizeMode: Text.FixedSize; text: "KEEPS ITS SIZE" })",
         {{"text", "AND ELIDES"}},
         false},
        {R"(Label { width: 400; height: 120; wrapMode: Text.Wrap; text: "A TEXT THAT WRAPS AND SHRINKS" })", {}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        const auto label = MakeLabel(each.label);
        ASSERT_TRUE(label);
        Step();
        ExpectShadowMatches(*label);
        for (const auto& [property, value] : each.later) {
            SCOPED_TRACE(property + (" " + value.toString().toStdString()));
            label->setProperty(property, value);
            Step();
            ExpectShadowMatches(*label);
        }
        const int fitted = label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        EXPECT_EQ(fitted < label->property("size").toInt(), each.shrinks) << fitted;
    }
}

TEST_F(Kit, ALabelShowsANameInEachWritingSystemThatPlayersUse)
{
    // Names as players and their friends write them. Each must paint pixels of its own: without a face for its
    // writing system, a label lays the name out and paints nothing where its letters should be.
    const char* names[] = {"李小龍", "ひらがな", "한국어",  "ไทย",    "हिन्दी",  "தமிழ்",     "বাংলা",
                           "አማርኛ",   "עברית",    "العربية", "Ελλάδα", "Москва", "Հայաստան", "ქართული"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto label = MakeLabel(
            QString(R"(Label { width: 600; height: 100; shadowed: false; color: "white"; text: "%1" })").arg(name));
        ASSERT_TRUE(label);
        Step();
        const QRect area = label->mapRectToScene(label->boundingRect()).toAlignedRect();
        const QImage& painted = Stage::Current().Render();
        int lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                lit += qGray(painted.pixel(x, y)) > 128;
        }
        EXPECT_GT(lit, 200) << "the name paints " << lit << " pixels";
    }
}

} // namespace
} // namespace engine
