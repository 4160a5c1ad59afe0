import QtQuick

// A centred row of `Tab`s or buttons.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 20
}
