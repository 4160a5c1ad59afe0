import QtQuick

// A `Picture` for what is repainted in every frame. The software renderer spends most of its time on scaling smoothly,
// so there it is scaled once, to the pixels that it covers, and then only copied. Give it a size that does not change.
Picture {
    readonly property bool prescaled: GraphicsInfo.api === GraphicsInfo.Software

    sourceSize: prescaled ? Qt.size(Math.round(width * pixels), Math.round(height * pixels)) : Qt.size(shownWidth, 0) // qmllint disable type
    smooth: !prescaled
}
