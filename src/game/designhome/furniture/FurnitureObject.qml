import QtQuick
import Kit

Item {
    width: 240
    height: 240

    Picture { objectName: "m_imageFurniture"; anchors.fill: parent; visible: false; Glow {} }
}
