import QtQuick
import Kit

// One thing that a pass brings: a picture, a caption, and a value that code fills.
Well {
    id: line

    property alias sprite: picture.sprite
    property alias caption: captionLabel.text
    property alias valueName: value.objectName

    width: parent.width
    height: 170

    Picture { id: picture; x: 24; y: 14; width: 170; height: line.height - 28 }
    Label { id: captionLabel; x: 224; y: 18; size: Fonts.small; color: Colors.textSoft }
    Label { id: value; x: 224; y: 72; width: line.width - 250; size: 66; horizontalAlignment: Text.AlignLeft }
}
