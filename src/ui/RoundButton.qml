import QtQuick

// A round button that shows only its `icon` or `sprite`.
Button {
    width: 130
    height: width
    radius: width / 2
    size: width * 0.46
}
