import QtQuick

// A bar that is `fill` of the way full.
Well {
    id: bar

    property real fill: 0
    property color tint: Colors.green
    // How far from the left something stands over the bar; the fill grows from there, so that it always shows.
    property real covered: 0

    width: 600
    height: 56
    radius: height / 2

    Card {
        readonly property real start: Math.max(6, bar.covered)

        objectName: "fill"
        x: 6
        y: 6
        width: Math.max(height, start - 6 + (bar.width - 6 - start) * bar.fill)
        height: bar.height - 12
        visible: bar.fill > 0
        radius: height / 2
        tint: bar.tint
    }
}
