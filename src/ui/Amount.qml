import QtQuick

// A number beside the sprite of its currency.
Row {
    id: amount

    property alias text: number.text
    property alias sprite: currency.sprite
    property alias source: currency.source
    property alias color: number.color
    property int size: Fonts.large

    spacing: size * 0.2

    Picture { id: currency; width: amount.size * 1.25; height: width; sprite: "coin" }
    Label {
        id: number
        anchors.verticalCenter: currency.verticalCenter
        size: amount.size
        color: Colors.gold
        font.weight: Font.ExtraBold
        fontSizeMode: Text.FixedSize
    }
}
