import QtQuick

// Slowly turning rays behind a prize.
Item {
    id: rays

    anchors.centerIn: parent
    width: 1100
    height: width
    z: -1
    // The rays are a disc, so the corners of the turned picture are empty. Held to the square that does not turn, the
    // software renderer repaints only that square in each frame, and not the larger box around the turned one.
    clip: true

    Picture {
        anchors.fill: parent
        sprite: "rays"
        // Smoothed: the software renderer turns a picture with filtering in fewer steps for each pixel than without.

        RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
    }
}
