import QtQuick
import Kit

Panel {
    anchors.centerIn: parent
    z: Layers.prompt
    width: 1400
    height: 480
    visible: false

    Body { objectName: "text"; anchors { fill: parent; margins: 60 } color: Colors.text }
}
