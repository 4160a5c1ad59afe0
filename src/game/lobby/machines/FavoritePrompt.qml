import QtQuick
import Kit

// A question about one machine, inside a lobby.
Item {
    id: prompt

    property alias title: ribbon.text
    property alias titleName: ribbon.textName
    property alias question: question.text
    property alias action: confirm.text
    property alias source: tile.source

    anchors.fill: parent
    visible: false
    onVisibleChanged: visible ? leaving.stop() : leaving.restart()

    Rectangle { anchors.fill: parent; color: Colors.scrim }
    MouseArea { anchors.fill: parent }
    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 1300
        height: 900

        PopIn on scale { running: prompt.visible }

        Picture { id: tile; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 440; height: 385; sprite: "lobby_favorites" }
        Body { id: question; x: 80; y: 510; width: parent.width - 160; height: 160; color: Colors.text }
        ButtonRow {
            y: 690

            Button { objectName: "cancel"; text: "CANCEL" }
            PrimaryButton { id: confirm; objectName: "confirm" }
        }
        Ribbon { id: ribbon; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
    }

    // It goes at once, but its shade fades out as a screen does, and takes the taps meanwhile: the second click of a
    // double click on its buttons would otherwise land on the lobby behind it.
    Item {
        id: shade

        parent: prompt.parent
        anchors.fill: parent
        z: prompt.z
        visible: leaving.running
        opacity: 0

        Rectangle { anchors.fill: parent; color: Colors.scrim }
        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
        NumberAnimation { id: leaving; target: shade; property: "opacity"; from: 1; to: 0; duration: 250 }
    }
}
