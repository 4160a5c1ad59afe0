import QtQuick

// A bar that is `fill` of the way full.
Well {
    id: bar

    property real fill: 0
    property color tint: Colors.green

    width: 600
    height: 56
    radius: height / 2

    Card {
        x: 6
        y: 6
        width: Math.max(height, (bar.width - 12) * bar.fill)
        height: bar.height - 12
        visible: bar.fill > 0
        radius: height / 2
        tint: bar.tint
    }
}
