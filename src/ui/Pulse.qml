import QtQuick

// A gentle heartbeat: `Pulse on scale { running: item.visible }`.
SequentialAnimation {
    id: pulse

    property real low: 1
    property real high: 1.06
    property int period: 1300

    loops: Animation.Infinite

    NumberAnimation { from: pulse.low; to: pulse.high; duration: pulse.period / 2; easing.type: Easing.InOutSine }
    NumberAnimation { from: pulse.high; to: pulse.low; duration: pulse.period / 2; easing.type: Easing.InOutSine }
}
