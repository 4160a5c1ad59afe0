import QtQuick
import Kit

Overlay {
    z: Layers.prompt + 5

    Item {
        objectName: "bumpGroup"
        anchors.fill: parent

        Backdrop {}
        Column {
            anchors.centerIn: parent
            width: 1700
            spacing: 50

            Picture { width: parent.width; height: 520; sprite: "logo" }
            Title { width: parent.width; text: "Time for a short break"; size: 120 }
            Body { text: "Any purchase in the store turns these adverts off." }
        }
    }
}
