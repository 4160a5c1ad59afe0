import QtQuick
import Engine

// A `Picture` for what is repainted in every frame. The software renderer spends most of its time on scaling, so there
// it is scaled once, to the pixels that it covers, and then only copied; it is scaled as it is painted only while it
// turns or changes size. Give it a size that does not change.
Picture {
    id: picture

    readonly property bool prescaled: GraphicsInfo.api === GraphicsInfo.Software

    sourceSize: prescaled ? Qt.size(Math.round(width * pixels), Math.round(height * pixels)) : Qt.size(shownWidth, 0) // qmllint disable type
    smooth: !prescaled

    // It paints the picture in the image's stead, and only with the software renderer.
    PixelPicture {
        anchors.fill: parent
        source: picture.source
        sourceSize: picture.sourceSize
        fillMode: picture.fillMode
    }
}
