import QtQuick
import Kit

// A list in a gold frame. `listName` names the list.
Panel {
    property alias listName: list.objectName
    property alias emptyText: list.emptyText
    property alias loading: list.loading

    anchors.fill: parent
    tint: Colors.deep

    ScrollList { id: list; anchors { fill: parent; margins: 40 } spacing: 16 }
}
