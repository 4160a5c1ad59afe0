import QtQuick
import Kit

Overlay {
    id: sheet

    property bool rewarded
    property int variant
    property real progress
    readonly property var advert: [
        { sprite: "store/case_gold", title: "Crack a briefcase!", line: "Three prizes in every one: furniture, collectibles, coins or diamonds" },
        { sprite: "store/pack5", title: "Go for the big win!", line: "Twenty-two machines, each with a Stellon of its own" },
        { sprite: "store/vip_gold", title: "Play like a VIP!", line: "A week of boosters, and coins to start it with" }
    ][variant % 3]

    z: Layers.system

    Backdrop {}
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 760
        height: 640

        Rays { width: 1500 }
        Picture { anchors.fill: parent; sprite: sheet.advert.sprite; Pulse on scale {} }
        Sparkles { count: 12; size: 110 }
    }
    Title { x: 120; y: 850; width: parent.width - 240; text: sheet.advert.title; size: 140 }
    Label { x: 120; y: 1050; width: parent.width - 240; text: sheet.advert.line; size: Fonts.large }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1210
        spacing: 20
        visible: sheet.progress < 1

        ProgressBar { width: 1100; fill: sheet.progress; tint: Colors.gold }
        Body { text: sheet.rewarded ? "Watch to the end for your reward" : "Your game goes on in a moment"; size: Fonts.small }
    }
    PrimaryButton {
        objectName: "done"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1200
        width: 640
        visible: sheet.progress >= 1
        text: sheet.rewarded ? "GET REWARD" : "CONTINUE"
    }
    StandInNote { y: 1430; text: "Local stand-in for an advert" }
    CloseButton { objectName: "close"; anchors.margins: 50 }
}
