import QtQuick
import Kit

Card {
    width: parent.width
    height: 190

    PlayerPicture { x: 24; y: 20; width: 150; pictureName: "avatarImage" }
    Label {
        objectName: "nameText"
        x: 200
        y: place.text ? 26 : 58
        width: parent.width * 0.26
        height: 74
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 1
    }
    Label {
        id: place
        objectName: "locationText"
        x: 200
        y: 100
        width: parent.width * 0.26
        height: 60
        horizontalAlignment: Text.AlignLeft
        size: Fonts.small
        color: Colors.textSoft
    }
    Label { objectName: "prizeText"; x: parent.width * 0.39; y: 26; width: parent.width * 0.61 - 440; height: 80; size: 64; color: Colors.gold }
    Label { objectName: "dateText"; x: parent.width * 0.39; y: 104; width: parent.width * 0.61 - 440; height: 56; size: Fonts.small; color: Colors.textSoft }
    Picture { objectName: "stelImage"; x: parent.width - 190; y: 12; width: 166; height: 166 }
}
