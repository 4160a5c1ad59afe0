import QtQuick
import Kit

Dialog {
    id: sheet

    // The purchase did not go through, and the sheet only says so.
    property bool failed: false

    z: Layers.system
    title: failed ? "Purchase failed" : "Test purchase"
    spacing: 40

    Well {
        width: parent.width
        height: 320

        Label { objectName: "product"; x: 40; y: 40; width: parent.width - 80; size: Fonts.large }
        Title { objectName: "price"; y: 140; width: parent.width; size: 120 }
    }
    Body { text: sheet.failed ? "The store cannot be reached. You have not been charged." : "You will not be charged." }
    ButtonRow {
        Button { objectName: "cancel"; text: sheet.failed ? "OK" : "CANCEL" }
        PrimaryButton { objectName: "buy"; text: "BUY"; visible: !sheet.failed }
    }
    StandInNote { text: "Local stand-in for the store: no money is taken" }
}
