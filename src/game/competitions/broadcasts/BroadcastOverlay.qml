import QtQuick
import Kit

Page {
    title: "LIVE"

    Well {
        anchors.fill: parent
        clip: true

        Picture {
            objectName: "broadcastTexture"
            anchors { fill: parent; margins: 12 }

            Button { objectName: "m_btnLeave"; anchors { right: parent.right; top: parent.top; margins: 24 } z: 1; width: 320; height: 116; text: "LEAVE"; tint: Colors.red }
        }
        Column {
            objectName: "noBroadcastGroup"
            x: list.x + list.width + 80
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 60
            spacing: 50

            Picture { width: parent.width; height: 320; sprite: "contest_camera" }
            Body { objectName: "noBroadcastText"; text: "Pick a Stellon who is live and join the show!" }
        }
        Button { objectName: "broadcastListButton"; x: 36; y: 36; width: 420; height: 116; icon: Icons.list; text: "STELLONS" }
        Card {
            id: list

            property real shown: 0

            objectName: "broadcastListGroup"
            x: (shown - 1) * (width + 20)
            width: 900
            height: parent.height
            tint: Colors.deep

            ScrollList { objectName: "broadcastListParent"; anchors { fill: parent; margins: 28 } spacing: 14 }
        }
    }
}
