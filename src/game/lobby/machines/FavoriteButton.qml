import QtQuick
import Kit

TapArea {
    property alias source: art.source

    width: 650
    height: 500

    Picture { id: art; anchors.centerIn: parent; width: 560; height: 490 }
    Picture { x: 40; width: 130; height: 130; sprite: "lobby_favorites" }
}
