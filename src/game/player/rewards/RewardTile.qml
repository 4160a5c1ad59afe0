import QtQuick
import Kit

// A prize with its amount below it. `textName` names the amount.
Item {
    property alias sprite: prize.sprite
    property alias textName: amount.objectName
    property alias color: amount.color
    property alias text: amount.text

    width: 380
    height: 410

    Picture {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        width: 340
        height: 260

        Glow {}
        Sparkles { count: 4 }
    }
    Well {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 124

        Label { id: amount; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } size: Fonts.title; color: Colors.gold; font.weight: Font.ExtraBold }
    }
}
