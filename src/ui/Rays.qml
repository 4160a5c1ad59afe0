import QtQuick

// Slowly turning rays behind a prize.
Picture {
    id: rays

    anchors.centerIn: parent
    width: 1100
    height: width
    z: -1
    sprite: "rays"
    // It is soft already, and smoothing is what costs the software renderer most.
    smooth: GraphicsInfo.api !== GraphicsInfo.Software

    RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
