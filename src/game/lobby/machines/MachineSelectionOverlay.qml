import QtQuick
import Kit

Page {
    title: "CHOOSE YOUR BET"
    panelWidth: 1930

    Row {
        id: categories
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 36

        CategoryButton { title: "BEGINNER"; tint: Colors.lilac }
        CategoryButton { title: "HIGH LIMIT"; tint: Colors.pink }
        CategoryButton { title: "HIGH ROLLER"; tint: "#e0801a" }
    }
    Panel {
        property int category

        objectName: "m_popupObject"
        x: categories.x + category * 616 - 10
        y: 568
        width: 600
        height: 194
        tint: Colors.pink

        Label { objectName: "m_popupText"; anchors { fill: parent; margins: 30 } size: 52 }
    }
    Row {
        objectName: "instantWinReferences"
        anchors { left: categories.left; bottom: parent.bottom }
        spacing: 16

        Picture { width: 170; height: 170; sprite: "prize_giftcard" }
        Picture { width: 170; height: 170; sprite: "prize_shoutout" }
        Label { width: 780; height: 170; text: "Any spin can win an instant prize!"; size: 50; color: Colors.goldLight }
    }
    Button {
        objectName: "m_tournamentButton"
        anchors { right: categories.right; bottom: parent.bottom; bottomMargin: 16 }
        width: 580
        height: 130
        size: 48
        text: "TOURNAMENTS"
        icon: Icons.trophy
    }
}
