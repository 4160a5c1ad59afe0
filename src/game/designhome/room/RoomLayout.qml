import QtQuick
import Kit

// Where the room and the footer lie, for the editor and for the tutorial that points into it.
Item {
    readonly property real footerWidth: Math.min(width - 72, 2 * (height - Layers.topBarHeight - 330))
    // On screens no wider than 16:10 the lounge's footer shows a caption above it, which needs a line of its own; the
    // footer keeps its width, which its buttons need. It follows the screen's shape as the window is resized.
    readonly property bool captioned: width <= 1.6 * height
    readonly property real captionRoom: captioned ? 64 : 0
    readonly property real roomWidth: Math.min(footerWidth, 2 * (height - Layers.topBarHeight - 330 - captionRoom))
    readonly property rect room: Qt.rect((width - roomWidth) / 2, Layers.topBarHeight + 22, roomWidth, roomWidth / 2)
    readonly property rect footer: Qt.rect((width - footerWidth) / 2, height - 276, footerWidth, 256)
    readonly property point sofaMarker: Qt.point(0.5, 0.575)

    anchors.fill: parent
}
