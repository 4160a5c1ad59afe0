import QtQuick
import Kit

// A short value in a sunken field, after a glyph that says what it is.
Well {
    property alias icon: glyph.text
    property alias textName: value.objectName

    width: 340
    height: 84

    Icon { id: glyph; x: 22; width: 50; height: parent.height; size: Fonts.small; color: Colors.cyan }
    Figure { id: value; anchors { fill: parent; leftMargin: 76; rightMargin: 20 } largest: 52 }
}
