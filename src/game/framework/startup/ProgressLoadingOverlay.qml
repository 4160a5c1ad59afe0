import QtQuick
import Kit

Overlay {
    id: screen

    readonly property real maxSize: 1300

    z: Layers.loading + 1

    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 420 }
        width: screen.maxSize + 36
        height: 100
        radius: 50
        frame: 9
        tint: Colors.well

        Card { objectName: "m_progressBar"; x: 18; y: 18; width: 65; height: 64; radius: 32; tint: Colors.green }
        Label { objectName: "m_progressText"; anchors { top: parent.bottom; topMargin: 44 } width: parent.width }
    }
}
