import QtQuick
import Kit

// For `AdButton` and `AdPrompt`.
Item {
    width: 480
    height: 150

    Button {
        objectName: "m_adBtn"

        property bool used: false

        anchors.fill: parent
        text: used ? "WATCHED" : "WATCH"
        icon: used ? Icons.check : Icons.play
        tint: Colors.blue
    }
}
