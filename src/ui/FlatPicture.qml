import QtQuick
import Engine

// A `Picture` for what is repainted in every frame. The software renderer spends most of its time on scaling, so there
// the picture is decoded as large as it shows and then only copied; it is scaled as it is painted only while it turns
// or changes size. Give it a size that does not change.
Picture {
    id: picture

    readonly property bool prescaled: Display.software

    // With the software renderer the image only measures the sprite, which the item below decodes and paints, unless
    // the item below cannot paint it.
    sourceSize: !prescaled ? Qt.size(shownWidth, 0) : pixelPicture.painting ? Qt.size(0, 0) : Qt.size(Math.round(width * pixels), Math.round(height * pixels)) // qmllint disable type
    smooth: !prescaled

    PixelPicture {
        id: pixelPicture

        anchors.fill: parent
        source: picture.source
        fillMode: picture.fillMode
        pixels: picture.pixels
        smooth: picture.smooth
    }
}
