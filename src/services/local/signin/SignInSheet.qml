import QtQuick
import Kit

Dialog {
    z: Layers.system
    spacing: 40

    Body { text: "Choose a test account" }
    Column { objectName: "accounts"; width: parent.width; spacing: 24 }
    ButtonRow { Button { objectName: "cancel"; text: "CANCEL" } }
    StandInNote {}
}
