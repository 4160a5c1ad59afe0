import QtQuick
import Kit

Item {
    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: Colors.scrim; MouseArea { anchors.fill: parent } }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: Math.min(parent.width - 110, 2200)
        height: parent.height - 400

        StellonIconObject { x: 50; anchors.verticalCenter: parent.verticalCenter; invitation: 0; enabled: false }
        ScrollList { objectName: "prizes"; anchors { fill: parent; margins: 60; leftMargin: 730; topMargin: 120 } emptyText: "There are no prizes on this machine right now." }
        Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } text: "PRIZES" }
        CloseButton { objectName: "m_btnClosePrizes" }
    }
}
