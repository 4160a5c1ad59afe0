import QtQuick

// A violet plate in a gold frame.
Item {
    id: panel

    property real radius: 64
    property real frame: 12
    property color tint: Colors.violet

    Rectangle { anchors { fill: parent; margins: -6; bottomMargin: -22 } radius: panel.radius + 6; color: Colors.shadow }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Colors.goldLight }
            GradientStop { position: 0.35; color: Colors.gold }
            GradientStop { position: 1; color: Colors.goldDark }
        }
    }
    Rectangle {
        anchors { fill: parent; margins: panel.frame }
        radius: panel.radius - panel.frame
        border { width: 4; color: Qt.darker(panel.tint, 2.4) }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(panel.tint, 1.12) }
            GradientStop { position: 1; color: Qt.darker(panel.tint, 2.1) }
        }
    }
}
