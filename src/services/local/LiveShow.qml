import QtQuick
import Kit

// What the live-video stand-in plays: a Stellon on a small stage.
Item {
    id: show

    property string portrait
    property int length: 1
    property real progress: 0
    readonly property var lines: ["Hello, everyone! I'm so glad you came.", "I can feel it: the reels are hot today!",
        "My tip? Bet what lets you keep spinning.", "Don't forget to send your friends a gift.",
        "Have you seen this week's prizes? Wow!", "That's all from me. See you in my tournament!"]

    anchors.fill: parent
    clip: true

    NumberAnimation { objectName: "script"; target: show; property: "progress"; from: 0; to: 1; duration: show.length }

    Backdrop {}
    Item {
        anchors { centerIn: parent; verticalCenterOffset: -70 }
        width: 700
        height: 700

        Rays { width: 1700 }
        Picture {
            anchors.fill: parent
            sprite: show.portrait

            Pulse on scale { running: show.visible; period: 800; high: 1.04 }
            Pulse on rotation { running: show.visible; period: 2400; low: -5; high: 5 }
        }
    }
    CoinShower { count: 10; sprite: "star"; anchors.bottomMargin: 220 }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 230
        width: 1400
        height: 120

        Label { anchors { fill: parent; margins: 20 } text: show.lines[Math.min(5, Math.floor(show.progress * 6))] }
    }
    StandInNote { y: parent.height - 90 }
}
