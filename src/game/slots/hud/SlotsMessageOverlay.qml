import QtQuick
import Kit

Overlay {
    z: Layers.hud - 1
    modal: false

    // On the top edge of the machine's frame.
    Item { objectName: "m_holder"; anchors { centerIn: parent; verticalCenterOffset: -520 } width: 1200; height: 92 }
}
