pragma ComponentBehavior: Bound
import QtQuick

// A ring of chasing lights that says "wait".
Item {
    id: spinner

    property real phase

    width: 160
    height: width

    NumberAnimation on phase { from: 0; to: 1; duration: 900; loops: Animation.Infinite; running: spinner.visible }

    Repeater {
        model: 10

        Rectangle {
            required property int index

            x: (1 + Math.sin(index * Math.PI / 5)) * (spinner.width - width) / 2
            y: (1 - Math.cos(index * Math.PI / 5)) * (spinner.height - height) / 2
            width: spinner.width * 0.16
            height: width
            radius: width / 2
            color: Colors.gold
            opacity: 0.2 + 0.8 * ((index / 10 - spinner.phase + 1) % 1)
        }
    }
}
