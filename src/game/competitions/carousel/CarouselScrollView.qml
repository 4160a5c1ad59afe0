import QtQuick
import Kit

Item {
    property real cellInterval: 1 / 6
    property real cellOffset: 0
    property bool loop: true
    property int starterCellSortOrder: 10
    readonly property bool dragging: mouse.drag.active
    readonly property bool pressed: mouse.pressed
    readonly property real travel: handle.x
    readonly property real itemWidth: 540
    // In notches, down counting up. A mouse's wheel turns up and down only, and the carousel runs across.
    property real wheelTurns: 0

    Item { id: handle }
    Picture { anchors.centerIn: parent; width: 1500; height: 1100; sprite: "glow_violet"; fillMode: Image.Stretch }
    MouseArea {
        id: mouse
        objectName: "cells"
        anchors.fill: parent
        drag { target: handle; axis: Drag.XAxis; filterChildren: true }
    }
    WheelHandler {
        orientation: Qt.Vertical
        onWheel: event => parent.wheelTurns -= event.angleDelta.y / 120
    }
}
