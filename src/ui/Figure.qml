import QtQuick

// A label for a number that changes, as a count or a countdown does. Its digits are of different widths, so that
// fitted to each number by itself it grew as they narrowed and shrank as they widened; this one takes the size at which
// the number fits with every digit as wide as a nought, which changes only with the number's length.
Label {
    id: figure

    // The size that it has where even the widest number of its length fits.
    property int largest: Fonts.body
    // The least to which it shrinks before it elides.
    property int smallest: Math.min(largest, Math.max(28, largest * 0.45))

    size: widest.fontInfo.pixelSize
    minimumPixelSize: smallest

    Label {
        id: widest
        anchors.fill: parent
        visible: false
        shadowed: false
        size: figure.largest
        minimumPixelSize: figure.smallest
        text: figure.text.replace(/[0-9]/g, "0")
        font { family: figure.font.family; weight: figure.font.weight; letterSpacing: figure.font.letterSpacing }
        wrapMode: figure.wrapMode
        maximumLineCount: figure.maximumLineCount
    }
}
