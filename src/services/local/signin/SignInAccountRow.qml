import QtQuick
import Kit

TapArea {
    id: row

    property alias name: nameLabel.text
    property alias detail: detailLabel.text
    property alias sprite: portrait.sprite

    objectName: "account"
    width: 1180
    height: 180

    Card { anchors.fill: parent }
    Picture { id: portrait; x: 36; y: 22; width: 136; height: 136 }
    Label { id: nameLabel; x: 210; y: 24; size: 64 }
    Label { id: detailLabel; x: 210; y: 104; size: Fonts.small; color: Colors.textSoft }
    Icon { x: row.width - 90; height: row.height; text: Icons.right; color: Colors.gold }
}
