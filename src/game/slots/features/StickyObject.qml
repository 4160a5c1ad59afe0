import QtQuick
import Kit

Item {
    width: 320
    height: 300

    Card { anchors { fill: parent; margins: 4 } tint: Colors.deep; highlighted: true }
    Item { objectName: "holder"; anchors.fill: parent }
}
