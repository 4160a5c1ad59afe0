import QtQuick
import Kit

Dialog {
    title: "SHARE YOUR ROOM"
    closeName: "m_btnClose"
    panelWidth: 1560
    spacing: 40

    Rectangle {
        width: parent.width
        height: width / 2 + 20

        Picture { objectName: "roomPreview"; anchors { fill: parent; margins: 20 } }
    }
    Body { text: "Show it to your friends and get free coins!" }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay"; icon: Icons.share; text: "SHARE" } }
}
