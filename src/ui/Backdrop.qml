import QtQuick

// A picture that covers its parent at any shape.
Picture {
    // The software renderer rounds a picture's size to whole units before it works out what an opaque one covers. A
    // width rounded down would leave the last column of pixels to what is behind, when that changes: it takes at
    // least half a unit more, which rounds up.
    width: parent.width % 1 > 0 && parent.width % 1 < 0.5 ? Math.floor(parent.width) + 0.5 : parent.width
    height: parent.height % 1 > 0 && parent.height % 1 < 0.5 ? Math.floor(parent.height) + 0.5 : parent.height
    sprite: "backdrop.jpg"
    fillMode: Image.PreserveAspectCrop
    overhang: 16 / 9
}
