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
}
