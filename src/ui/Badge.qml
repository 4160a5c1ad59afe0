import QtQuick

// A red mark, with a count or "!", on the top right corner of its parent.
Card {
    property alias text: count.text
    property alias textName: count.objectName

    anchors { right: parent.right; top: parent.top; margins: -14 }
    width: 68
    height: 68
    radius: 34
    tint: Colors.red
    border { width: 5; color: Colors.text }

    Label { id: count; anchors { fill: parent; margins: 6 } text: "!"; size: Fonts.small; shadowed: false }
}
