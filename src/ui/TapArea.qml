import QtQuick

// Anything that can be tapped. What it holds sinks a little under the finger.
Item {
    id: area

    default property alias contents: holder.data
    // One that is not interactable swallows its taps.
    property bool interactable: true
    property real pressedScale: 0.95
    // A finger that slides off has let go: the press ends, as it would if lifted, and no long press counts it.
    readonly property bool down: mouse.containsPress && interactable

    signal clicked
    signal pressed
    signal released

    onDownChanged: down ? pressed() : released()

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: area.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (area.interactable) area.clicked()
    }
    Item {
        id: holder
        anchors.fill: parent
        scale: area.down ? area.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: 70 } }
    }
}
