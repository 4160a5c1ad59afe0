import QtQuick
import Kit

Well {
    id: cell

    property alias source: picture.source
    property alias name: caption.text
    property bool owned: false

    height: 260
    radius: 28

    Picture { id: picture; anchors { fill: parent; margins: 10; bottomMargin: 56 } opacity: cell.owned ? 1 : 0.25 }
    Label {
        id: caption
        anchors { bottom: parent.bottom; bottomMargin: 10; left: parent.left; right: parent.right; margins: 12 }
        size: 34
        color: cell.owned ? Colors.text : Colors.textFaint
    }
    Label {
        objectName: "m_collectionText"
        anchors { right: parent.right; top: parent.top; margins: 14 }
        size: Fonts.small
        color: cell.owned ? Colors.gold : Colors.textFaint
    }
}
