import QtQuick
import Kit

Overlay {
    id: screen

    // How far the machine is shrunk, as in a tournament on a narrow screen.
    property real machineScale: 1

    z: Layers.hud - 1
    modal: false

    // On the top edge of the machine's frame.
    Item { objectName: "m_holder"; anchors { centerIn: parent; verticalCenterOffset: -520 * screen.machineScale } width: 1200; height: 92; scale: screen.machineScale }
}
