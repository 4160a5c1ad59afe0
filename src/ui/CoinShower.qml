pragma ComponentBehavior: Bound
import QtQuick

// A fountain of coins over its parent, for as long as it shows.
Item {
    id: shower

    property int count: 26
    property string sprite: "coin"

    anchors.fill: parent

    Repeater {
        model: shower.count

        FlatPicture {
            id: coin

            required property int index
            property real t
            readonly property real drift: index * 0.618 % 1 - 0.5
            readonly property real rise: 0.65 + index * 0.377 % 1 * 0.45

            x: shower.width * (0.5 + drift * 1.1 * t) - width / 2
            y: shower.height * (1 - rise * 4 * t * (1 - t))
            width: 90 + index % 4 * 24
            height: width
            rotation: drift * 900 * t
            visible: t > 0 && t < 1
            sprite: shower.sprite

            SequentialAnimation on t {
                loops: Animation.Infinite
                running: shower.visible

                PauseAnimation { duration: coin.index * 137 % 900 }
                NumberAnimation { from: 0; to: 1; duration: 1500 + coin.index * 211 % 700 }
            }
        }
    }
}
