import QtQuick
import Kit

Overlay {
    z: Layers.hud + 1
    modal: false

    Panel {
        readonly property real openX: 20

        objectName: "m_panel"
        x: -width - 20
        y: 330
        width: 820
        height: 220
        radius: 48

        Picture { objectName: "m_avatarImage"; x: 30; y: 30; width: 160; height: 160; sprite: "cute01" }
        Body { objectName: "m_name"; x: 210; y: 20; width: 580; height: 180; color: Colors.text; maximumLineCount: 3 }
    }
}
