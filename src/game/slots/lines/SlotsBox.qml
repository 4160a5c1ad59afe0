import QtQuick
import Kit

Item {
    width: 320
    height: 300
    visible: false

    Rectangle { anchors { fill: parent; margins: 4 } radius: 34; color: "transparent"; border { width: 14; color: Colors.gold } }
    Rectangle { anchors { fill: parent; margins: 8 } radius: 30; color: "transparent"; border { width: 5; color: Colors.text } }
    Sparkles { objectName: "m_parentFx"; count: 3; size: 90 }
}
