import QtQuick
import Kit

Card {
    id: item

    property bool filled: false
    property bool hasBonus: false
    property alias sprite: pile.sprite

    height: 400
    tint: filled ? "#6a27c4" : Colors.deep

    Item {
        x: 16
        y: 104
        width: item.width * 0.47
        height: 280
        opacity: item.filled ? 1 : 0.25

        Glow { width: parent.width * 1.2; height: parent.height * 1.15 }
        Picture { id: pile; anchors.fill: parent }
    }
    Label {
        objectName: "totalText"
        x: 24
        y: 14
        width: item.width - 48
        height: 100
        size: 84
        color: Colors.gold
        font.weight: Font.ExtraBold
    }
    Column {
        x: item.width * 0.5
        y: 112
        width: item.width * 0.5 - 24
        visible: item.hasBonus

        // The line through it is a see-through colour: Qt's software renderer takes an opaque line for one that
        // covers what is behind it, and repaints the card under it, over it, when the lobby under the store changes.
        Label {
            objectName: "chipsText"
            width: parent.width
            size: Fonts.small
            color: Qt.alpha(Colors.textSoft, 0.996)
            font.strikeout: true
            shadowed: false
        }
        Label { objectName: "mulText"; width: parent.width; size: Fonts.large; color: "#8dff7a"; font.weight: Font.ExtraBold }
    }
    PrimaryButton {
        objectName: "buyBtn"
        x: item.width * 0.5
        y: 256
        width: item.width * 0.5 - 24
        height: 122
        interactable: false
    }
    Picture { objectName: "tagImage"; x: 8; y: 312; width: 270; height: 80 }
}
