import QtQuick
import Kit

// One of the three offers of a store page: a heading, a picture, and below them whatever it holds.
Card {
    id: offer

    default property alias rows: column.data
    property alias title: heading.text
    property alias sprite: picture.sprite
    property color accent: Colors.gold
    property alias pictureHeight: stage.height
    property alias spacing: column.spacing

    width: (parent.width - 56) / 3
    height: parent.height
    tint: "#5a22b4"
    border { width: 6; color: accent }

    data: [
        Title { id: heading; x: 24; y: 20; width: offer.width - 48; height: 120; size: 84; color: offer.accent },
        Item {
            id: stage
            x: 50
            y: 150
            width: offer.width - 100
            height: 400

            Rays { width: Math.min(offer.width - 20, stage.height * 1.45); opacity: 0.7 }
            Picture { id: picture; anchors.fill: parent }
            Sparkles { count: 4; size: 64 }
        },
        Column { id: column; anchors { fill: parent; margins: 36; topMargin: stage.y + stage.height + 24 } spacing: 20 }
    ]
}
