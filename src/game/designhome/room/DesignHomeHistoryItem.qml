import QtQuick
import Kit

TapArea {
    width: 416
    height: 216

    Rectangle { anchors.fill: parent; radius: 10; color: Colors.gold }
    RoomView { objectName: "m_room"; x: 8; y: 8; width: 400 }
}
