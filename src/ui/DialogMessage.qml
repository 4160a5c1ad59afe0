import QtQuick

// The message of a dialog. A very long one is cut off before it pushes the buttons from the screen.
Body {
    color: Colors.text
    size: 64
    maximumLineCount: 10
    fontSizeMode: Text.FixedSize
}
