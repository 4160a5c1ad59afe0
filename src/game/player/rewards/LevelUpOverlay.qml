import QtQuick
import Kit

Dialog {
    title: "LEVEL UP!"
    spacing: 36

    Item {
        width: parent.width
        height: 400

        Picture {
            id: badge
            anchors.centerIn: parent
            width: 460
            height: width
            sprite: "big_star"

            Pulse on scale { running: badge.visible }

            Rays { width: 900 }
            Title {
                objectName: "m_levelText"
                anchors { centerIn: parent; verticalCenterOffset: 4 }
                width: 230
                height: 200
                size: Fonts.huge
                color: Colors.deep
                shadowed: false
            }
        }
        Sparkles { count: 12 }
    }
    Tabs {
        spacing: 80

        RewardTile { textName: "m_prizeText"; sprite: "coins"; height: 390 }
        RewardTile { textName: "m_diamondText"; sprite: "diamond"; height: 390; color: Colors.cyan }
    }
    ButtonRow {
        objectName: "m_buttons"

        Button { objectName: "m_newAdButton"; width: 560; text: "DOUBLE COINS"; icon: Icons.video; tint: Colors.blue }
        Button { objectName: "m_specialOfferButton"; text: "OFFER"; tint: Colors.pink; visible: false }
        PrimaryButton { objectName: "m_collectBtn"; text: "COLLECT" }
    }
}
