import QtQuick
import Kit

TapArea {
    width: 400
    height: 400

    Card { anchors.fill: parent }
    Picture { objectName: "m_images"; anchors { fill: parent; margins: 50 } sprite: "star" }
    Rectangle {
        objectName: "m_downloadObject"
        anchors.fill: parent
        visible: false
        radius: 36
        color: Colors.scrim

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 70; text: Icons.download; size: 120 }
        Label { objectName: "m_progressText"; y: 215; width: parent.width }
        ProgressBar { objectName: "m_downloadProgressImage"; x: 40; y: 300; width: 320 }
    }
}
