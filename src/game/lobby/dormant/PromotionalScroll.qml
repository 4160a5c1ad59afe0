import QtQuick
import Kit

// An endless strip of machine pictures that drifts sideways.
Item {
    component Tile: Picture {
        width: 500
        height: 360
        fillMode: Image.PreserveAspectFit
    }

    anchors.centerIn: parent
    width: 1500
    height: 440
    clip: true
    z: Layers.lobby

    Panel { anchors.fill: parent; radius: 36 }
    Row {
        objectName: "Content"

        y: 40

        Tile { sprite: "lobby_prizes" }
        Tile { sprite: "lobby_trophy" }
        Tile { sprite: "lobby_home" }
        Tile { sprite: "lobby_sofa" }
        Tile { sprite: "lobby_news" }
        Tile { sprite: "ticket" }
        Tile { sprite: "star" }
        Tile { sprite: "lobby_prizes" }
        Tile { sprite: "lobby_trophy" }
        Tile { sprite: "lobby_home" }
        Tile { sprite: "lobby_sofa" }
        Tile { sprite: "lobby_news" }
    }
}
