import QtQuick
import Kit

Item {
    id: cell

    // A winning cell stands out from the blackout, which its wheel fades it with, and throbs.
    property bool winning: false

    objectName: "cell"
    width: 320
    height: 300

    Item {
        objectName: "m_face"
        anchors.fill: parent

        FlatPicture {
            id: symbol
            objectName: "spriteRenderer"
            anchors.fill: parent

            SequentialAnimation on scale {
                loops: Animation.Infinite
                running: cell.winning
                onStopped: symbol.scale = 1

                NumberAnimation { from: 1; to: 1.12; duration: 250; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 250; easing.type: Easing.InQuad }
            }
        }
    }
}
