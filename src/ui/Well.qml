import QtQuick

// A sunken field for a number, a list or a picture.
Rectangle {
    radius: Math.min(height / 2, 44)
    color: Colors.well
    border { width: 4; color: Qt.lighter(Colors.violet, 1.2) }
}
