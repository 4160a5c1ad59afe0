import QtQuick
import Kit

// The older news carousel: three pictures that each lead somewhere in the game.
LoopingPager {
    component News: Picture {
        id: news

        property alias art: art.sprite

        width: parent.width
        height: parent.height
        sprite: "backdrop.jpg"
        fillMode: Image.PreserveAspectCrop

        Picture { id: art; anchors.fill: parent; anchors.margins: 60; visible: String(news.source).endsWith("backdrop.jpg") }
    }

    anchors.centerIn: parent
    width: 1400
    height: 700
    z: Layers.lobby

    News { art: "lobby_prizes" }
    News { art: "lobby_trophy" }
    News { art: "lobby_home" }
}
