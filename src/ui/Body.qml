import QtQuick

// Running text: it wraps, and takes the width of its column unless given another.
Label {
    width: parent.width
    color: Colors.textSoft
    font.weight: Font.Medium
    wrapMode: Text.Wrap
    // It shrinks only when it is given a height. A full fit would shrink it to keep from wrapping.
    fontSizeMode: Text.VerticalFit
    lineHeight: 1.18
    shadowed: false
}
