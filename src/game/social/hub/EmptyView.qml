import QtQuick
import Kit

// What a tab shows in place of an empty list.
Column {
    property alias sprite: picture.sprite
    property alias text: words.text

    anchors.centerIn: parent
    width: parent.width * 0.8
    visible: false
    spacing: 40

    Picture { id: picture; width: parent.width; height: 280 }
    Body { id: words }
}
