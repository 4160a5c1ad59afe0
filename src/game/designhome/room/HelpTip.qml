import QtQuick
import Kit

// A picture and a line of advice, in a help of Vozida Reda.
Row {
    property alias sprite: picture.sprite
    property alias text: words.text

    spacing: 40

    Picture { id: picture; width: 170; height: 170 }
    Body { id: words; width: 1160; height: 170; horizontalAlignment: Text.AlignLeft; color: Colors.text }
}
