import QtQuick
import Kit

Overlay {
    z: Layers.background
    modal: false

    Backdrop { objectName: "lobbyBG" }
    Picture {
        objectName: "lobbyBG"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: parent.width
        height: 600
        opacity: 0.5
        sprite: "glow_violet"
        fillMode: Image.Stretch
    }
    Sparkles { objectName: "lobbyParticles"; count: 10; size: 60 }
}
