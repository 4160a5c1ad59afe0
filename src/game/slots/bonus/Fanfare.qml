import QtQuick
import Kit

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

    Rays { width: 1300 }
    FlatPicture {
        id: headline
        width: parent.width
        height: 480

        Pulse on scale { running: fanfare.visible; period: 800 }

        Sparkles { count: 10; size: 130 }
    }
    Column { id: column; y: headline.height; width: parent.width; spacing: 40 }
}
