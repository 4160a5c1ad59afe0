import QtQuick
import Kit

// Where the room and the footer lie, for the editor and for the tutorial that points into it.
Item {
    readonly property real roomWidth: Math.min(width - 72, 2 * (height - Layers.topBarHeight - 330))
    readonly property rect room: Qt.rect((width - roomWidth) / 2, Layers.topBarHeight + 22, roomWidth, roomWidth / 2)
    readonly property rect footer: Qt.rect(room.x, height - 276, roomWidth, 256)
    readonly property point sofaMarker: Qt.point(0.5, 0.575)

    anchors.fill: parent
}
