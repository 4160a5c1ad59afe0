import QtQuick
import Kit

Card {
    width: parent.width
    height: 190

    Picture { objectName: "stelImage"; x: 20; y: 12; width: 166; height: 166 }
    Label { objectName: "titleText"; x: 220; y: 24; width: parent.width - 700; height: 80; size: 64; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "scoreText"; x: 220; y: 104; width: parent.width - 700; height: 60; size: 50; color: Colors.goldLight; horizontalAlignment: Text.AlignLeft }
    Well {
        x: parent.width - 410
        y: 24
        width: 380
        height: 142

        Title { objectName: "rankText"; anchors { fill: parent; margins: 14 } }
    }
}
