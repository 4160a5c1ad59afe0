import QtQuick
import Kit

Card {
    id: cell

    property bool live: false

    width: parent.width
    height: 170
    highlighted: live

    Picture { objectName: "stelImage"; x: 16; y: 12; width: 146; height: 146; opacity: cell.live ? 1 : 0.45 }
    Label { objectName: "stelNameText"; x: 184; y: cell.live ? 20 : 50; width: 360; height: 70; horizontalAlignment: Text.AlignLeft; color: cell.live ? Colors.text : Colors.textFaint }
    Card {
        objectName: "liveIcon"
        x: 184
        y: 92
        width: 160
        height: 56
        visible: cell.live
        tint: Colors.red

        Label { anchors.fill: parent; text: "LIVE"; size: Fonts.tiny }
    }
    PrimaryButton { objectName: "joinButton"; x: parent.width - 284; y: 28; width: 260; height: 114; text: "JOIN"; interactable: cell.live }
}
