import QtQuick

// The strip on which a machine tells of its feature, between two of its symbols.
Panel {
    id: message

    property alias text: label.text
    property url source

    anchors.fill: parent
    radius: height / 2
    frame: 7

    Label { id: label; anchors { fill: parent; leftMargin: 120; rightMargin: 120 } size: 52; font.weight: Font.ExtraBold }
    Picture { y: -9; width: 110; height: 110; source: message.source }
    Picture { x: parent.width - width; y: -9; width: 110; height: 110; source: message.source }
}
