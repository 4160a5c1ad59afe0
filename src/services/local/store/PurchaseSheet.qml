import QtQuick
import Kit

Dialog {
    z: Layers.system
    title: "Test purchase"
    spacing: 40

    Well {
        width: parent.width
        height: 320

        Label { objectName: "product"; x: 40; y: 40; width: parent.width - 80; size: Fonts.large }
        Title { objectName: "price"; y: 140; width: parent.width; size: 120 }
    }
    Body { text: "You will not be charged." }
    ButtonRow {
        Button { objectName: "cancel"; text: "CANCEL" }
        PrimaryButton { objectName: "buy"; text: "BUY" }
    }
    StandInNote { text: "Local stand-in for the store: no money is taken" }
}
