import QtQuick

// A picture that covers its parent at any shape.
Picture {
    anchors.fill: parent
    sprite: "backdrop.jpg"
    fillMode: Image.PreserveAspectCrop
    overhang: 16 / 9
}
