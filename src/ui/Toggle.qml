import QtQuick

// A switch. Code flips `selected` when it is clicked.
TapArea {
    id: toggle

    property bool selected: false

    width: 220
    height: 112

    Well {
        anchors.fill: parent
        radius: height / 2 - 2
        color: toggle.selected ? Colors.green : Colors.well

        Rectangle {
            x: toggle.selected ? parent.width - width - 12 : 12
            y: 12
            width: height
            height: parent.height - 24
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Colors.text }
                GradientStop { position: 1; color: Colors.textSoft }
            }

            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
