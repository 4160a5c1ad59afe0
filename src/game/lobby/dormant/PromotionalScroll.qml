import QtQuick
import Kit

// An endless strip of machine pictures that drifts sideways.
Item {
    component Tile: Picture {
        width: 500
        height: 400
        fillMode: Image.PreserveAspectFit
    }

    anchors.centerIn: parent
    width: 1500
    height: 400
    clip: true
    z: Layers.lobby

    Row {
        objectName: "Content"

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
