pragma ComponentBehavior: Bound

import QtQuick
import Kit

Row {
    id: shop

    property bool interactable: true
    property bool diamondBoosterLocked: false

    component Booster: OfferColumn {
        id: booster

        property alias effect: effectLabel.text
        property string buttonName
        property bool locked: false

        pictureHeight: 300
        spacing: 16

        Label { id: effectLabel; width: parent.width; size: 48; color: booster.locked ? Colors.gold : Colors.textSoft }
        Repeater {
            model: [3, 7, 14]

            Well {
                id: row
                required property int modelData
                width: parent.width
                height: 128

                Label { x: 20; width: row.width * 0.5 - 30; height: row.height; text: row.modelData + " DAYS" }
                PrimaryButton {
                    objectName: booster.buttonName
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    width: row.width * 0.5 - 10
                    height: 108
                    interactable: shop.interactable && !booster.locked
                }
            }
        }
    }

    anchors.fill: parent
    spacing: 28

    Booster { title: "2x EXP"; sprite: "store/booster_exp"; accent: "#8dff7a"; effect: "Level up twice as fast"; buttonName: "expBoosterButtons" }
    Booster { title: "2x DROPS"; sprite: "store/booster_drop"; accent: "#ff9ad5"; effect: "Find twice the items"; buttonName: "dropBoosterButtons" }
    Booster {
        title: "2x DIAMONDS"
        sprite: locked ? "store/booster_locked" : "store/booster_diamond"
        accent: Colors.cyan
        effect: locked ? "Unlocks at level 10" : "Win twice the diamonds"
        buttonName: "diamondBoosterButtons"
        locked: shop.diamondBoosterLocked
    }
}
