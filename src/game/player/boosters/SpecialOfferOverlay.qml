import QtQuick
import Kit

Dialog {
    id: offer

    property int kind
    property int hours

    title: "SPECIAL OFFER"
    closeName: "closeBtn"
    spacing: 30

    Item {
        width: parent.width
        height: 440

        Rays { width: 760 }
        Picture { anchors.fill: parent; sprite: "store/booster_" + ["exp", "drop", "diamond"][offer.kind]; Pulse on scale { running: offer.visible } }
    }
    Title { width: parent.width; text: "2x " + ["EXP", "DROPS", "DIAMONDS"][offer.kind] + " for " + offer.hours + (offer.hours === 1 ? " hour" : " hours") }
    Body { objectName: "tutorial"; text: "A present for your new level! Its countdown shows in the top bar." }
    ButtonRow {
        PrimaryButton { objectName: "freeBtn"; width: 560; text: "CLAIM FREE" }
        PrimaryButton { objectName: "buyBtn"; sprite: "diamond" }
    }
}
