pragma ComponentBehavior: Bound

import QtQuick
import Kit

Page {
    title: "STORE"
    closeName: "closeBtn"

    Tabs {
        y: -10

        Tab { objectName: "m_defaultToggle"; width: 430; text: "COINS"; sprite: "coin" }
        Tab { objectName: "m_briefCaseToggle"; width: 490; text: "BRIEFCASES"; sprite: "store/case_gold" }
        Tab { objectName: "m_boosterToggle"; width: 460; text: "BOOSTERS"; sprite: "store/booster_exp" }
        Tab { objectName: "m_vipToggle"; width: 360; text: "VIP"; sprite: "store/vip_gold" }
    }
    Item {
        id: pages
        anchors { fill: parent; topMargin: 150 }

        Item {
            objectName: "buyCoinsParent"
            anchors.fill: parent

            Grid {
                columns: 3
                spacing: 28

                Repeater {
                    model: 6

                    IAPItem {
                        required property int index
                        objectName: "iapItems"
                        width: (pages.width - 56) / 3
                        sprite: "store/pack" + index
                    }
                }
            }
            Well {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 148

                Picture { x: 30; y: 8; width: 170; height: 132; sprite: "coins" }
                Label { x: 230; height: parent.height; text: "Watch a short video for free coins!"; color: Colors.goldLight }
                Button {
                    objectName: "claimBtn"
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    width: 500
                    height: 120
                    text: "FREE COINS"
                    icon: Icons.play
                    tint: Colors.blue
                }
            }
        }
        // The other tabs' pages are made when they are first chosen.
        Item { objectName: "briefcaseParent"; anchors.fill: parent; visible: false }
        Item { objectName: "boosterParent"; anchors.fill: parent; visible: false }
        Item { objectName: "vipParent"; anchors.fill: parent; visible: false }
    }
    Label { objectName: "warningText"; anchors.top: parent.bottom; width: parent.width; visible: false; size: Fonts.small; color: Colors.gold }
}
