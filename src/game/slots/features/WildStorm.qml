pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Stars whirl out of the middle reel while the wild converter gathers its strength.
Item {
    id: storm

    property real phase

    anchors.fill: parent

    NumberAnimation on phase { from: 0; to: 1; duration: 2200; loops: Animation.Infinite; running: storm.visible }

    Repeater {
        model: 21

        Picture {
            required property int index
            readonly property real t: (storm.phase + index / 21) % 1
            readonly property real angle: index * 2.4 + t * 5

            x: (storm.width - width) / 2 + Math.cos(angle) * t * 760
            y: (storm.height - height) / 2 + Math.sin(angle) * t * 410
            width: 140
            height: width
            scale: Math.sin(t * Math.PI)
            rotation: t * 360
            sprite: index % 3 ? "star" : "sparkle"
        }
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 1400
        height: 320
        sprite: "headline_wild_storm"

        Pulse on scale { running: storm.visible; period: 700 }
    }
}
