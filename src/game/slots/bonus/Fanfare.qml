import QtQuick
import Kit
import Engine

// The middle of a celebration: a baked headline springs in before turning rays. What it holds goes below the headline.
Item {
    id: fanfare

    default property alias rows: column.data
    property alias sprite: headline.sprite
    property alias headlineHeight: headline.height

    anchors.centerIn: parent
    width: 1600
    height: headline.height + column.height

    PopIn on scale { from: 0.1; duration: 550; running: fanfare.visible }

    Rays { id: rays; width: 1300 }
    FlatPicture {
        id: headline
        width: parent.width
        height: 480

        Pulse on scale { running: fanfare.visible; period: 800 }

        Sparkles { count: 10; size: 130 }
    }
    Column { id: column; y: headline.height; width: parent.width; spacing: 40 }
    // The rays, the headline and its sparkles change in every frame: repainted as one rectangle.
    RepaintArea {
        y: Math.min(0, fanfare.height / 2 - rays.height / 2)
        width: parent.width
        height: Math.max(headline.height, fanfare.height / 2 + rays.height / 2) - y
        z: 1
        active: fanfare.visible
    }
}
