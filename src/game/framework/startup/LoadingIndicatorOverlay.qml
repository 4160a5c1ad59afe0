import QtQuick
import Kit

Overlay {
    z: Layers.busy
    dimmed: true

    Spinner {
        anchors.centerIn: parent
        width: 340

        Glow { tone: "violet"; scale: 1.6 }
        Picture { anchors.centerIn: parent; width: 170; height: 170; sprite: "coin" }
    }
}
