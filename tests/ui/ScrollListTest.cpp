/*
 * Builds ScrollList items from inline QML, puts them on the shared stage's canvas and judges them
 * from outside, through their properties, their item tree and events sent to the window. One test
 * takes a single list through a chain of states and searches its visible items for the spinner and
 * the empty text. The other turns a mouse wheel over a fresh list for either direction and reads
 * `position`. Both let time pass with Step or Advance after a change, before they look.
 */
#include "engine/host/Stage.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace engine {
namespace {

using Kit = EngineTest;

/// Whether something that `is` picks shows below `item`.
bool Shows(const QQuickItem& item, const std::function<bool(const QQuickItem&)>& is)
{
    // A hidden item ends the search of its whole branch, so a match inside it does not count as
    // showing.
    if (!item.isVisible())
        return false;
    if (is(item))
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [&](const QQuickItem* child) { return Shows(*child, is); });
}

TEST_F(Kit, AListShowsItsSpinnerWhileItLoadsAndItsEmptyTextOnlyWhenNoRowShows)
{
    Stage& stage = Stage::Current();
    QQmlComponent component(stage.Component("qrc:/qml/Kit/Overlay.qml").engine());
    component.setData(R"(import QtQuick
        import Kit
        ScrollList { width: 800; height: 600; emptyText: "NOTHING YET" })",
                      {});
    const std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(list) << component.errorString().toStdString();
    list->setParentItem(stage.Canvas());
    auto* content = list->findChild<QQuickItem*>("content");
    ASSERT_TRUE(content);
    // Asking an item for a property it lacks gives an invalid QVariant, so whatever item has a
    // `phase` counts as the spinner.
    const auto isSpinner = [](const QQuickItem& item) { return item.property("phase").isValid(); };
    const auto isEmptyText = [](const QQuickItem& item) { return item.property("text") == "NOTHING YET"; };

    struct Case {
        bool loading;
        int rows;
        // Rows can exist and yet be hidden: the fifth case has two such rows and expects the empty
        // text, as if there were none.
        bool rowsShow;
        bool spinner, emptyText;
    };
    // In turn, from one state to the next, as a list goes through them.
    const Case cases[] = {
        {false, 0, true, false, true}, {true, 0, true, true, false},   {false, 2, true, false, false},
        {true, 2, true, true, false},  {false, 2, false, false, true}, {false, 0, true, false, true},
    };
    // setParentItem sets only the visual parent, so this vector owns the rows. Declared after the
    // list, it destroys them before the list goes.
    std::vector<std::unique_ptr<QQuickItem>> rows;
    for (const Case& each : cases) {
        list->setProperty("loading", each.loading);
        // Growing adds null pointers, which the loop below fills; shrinking destroys rows. The
        // counts run 0, 0, 2, 2, 2, 0, so the third case's two rows are reused until the last case
        // removes them.
        rows.resize(static_cast<std::size_t>(each.rows));
        for (std::unique_ptr<QQuickItem>& row : rows) {
            if (!row) {
                row = std::make_unique<QQuickItem>();
                row->setSize({100, 100});
                row->setParentItem(content);
            }
            row->setVisible(each.rowsShow);
        }
        Step();
        SCOPED_TRACE(testing::Message() << "loading " << each.loading << ", " << each.rows << " rows");
        EXPECT_EQ(Shows(*list, isSpinner), each.spinner);
        EXPECT_EQ(Shows(*list, isEmptyText), each.emptyText);
    }
}

TEST_F(Kit, AMouseWheelScrollsAListThatRunsAcrossAsWellAsOneThatRunsDown)
{
    Stage& stage = Stage::Current();
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "across" : "down");
        QQmlComponent component(stage.Component("qrc:/qml/Kit/Overlay.qml").engine());
        component.setData(QStringLiteral(R"(import QtQuick
            import Kit
            ScrollList {
                width: 800; height: 600; horizontal: %1
                Repeater { model: 12; Item { width: 300; height: 300 } }
            })")
                              .arg(horizontal ? "true" : "false")
                              .toUtf8(),
                          {});
        const std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(list) << component.errorString().toStdString();
        list->setParentItem(stage.Canvas());
        Step();
        const auto position = [&] { return list->property("position").toReal(); };
        // As a wheel gives them: up and down only, a notch at a time.
        qint64 timestamp = 0;
        // A positive count turns towards the end of the list, which is a negative angle delta. The
        // delta stays on the y axis even for the list that runs across.
        const auto turn = [&](int notches) {
            for (int notch = 0; notch < std::abs(notches); ++notch) {
                const QPointF point = list->mapToScene(QPointF(400, 300));
                QWheelEvent wheel(point, point, {}, QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                // The timestamp runs on from one call to the next, in step with the 0.2 s advanced
                // after a notch.
                wheel.setTimestamp(static_cast<quint64>(timestamp += 200));
                QCoreApplication::sendEvent(&stage.Window(), &wheel);
                Advance(0.2s);
            }
            Advance(1s);
        };
        turn(1);
        const qreal afterOne = position();
        EXPECT_GT(afterOne, 0);
        EXPECT_LT(afterOne, 1);
        turn(1);
        EXPECT_GT(position(), afterOne);
        turn(60);
        EXPECT_NEAR(position(), 1, 0.001);
        // 62 notches went forward and 60 come back, so the start is reached only if turns past the
        // end were not stored up.
        turn(-60);
        EXPECT_NEAR(position(), 0, 0.001);
    }
}

} // namespace
} // namespace engine
