pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: tutorial

    // During a spin it steps behind the machine's popups, and only keeps the player from the top bar.
    property bool spinning: false
    property url host: "qrc:/Sprites/stellons/house.png"
    readonly property bool pointing: spot.width > 0

    // The host, and what she says.
    component Speech: Item {
        id: speech

        default property alias extras: bubble.data
        property alias heading: heading.text
        property alias text: words.text

        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        width: 1640
        height: 480

        PopIn on scale { running: speech.visible }

        Panel {
            id: bubble
            anchors { fill: parent; leftMargin: 300; topMargin: 30; bottomMargin: 30 }

            Title { id: heading; x: 210; y: 36; width: parent.width - 270; height: 110; size: 84 }
            Body { id: words; x: 210; y: 150; width: parent.width - 270; height: 170; color: Colors.text; size: 62 }
        }
        Picture { width: 480; height: 480; source: tutorial.host }
    }

    // A screen that goes on when the lit control is tapped.
    component Lesson: Item {
        default property alias extras: speech.extras
        property alias heading: speech.heading
        property alias text: speech.text

        anchors.fill: parent
        visible: false

        Speech { id: speech; visible: tutorial.pointing }
        TapArea { objectName: "continue"; x: hole.x; y: hole.y; width: hole.width; height: hole.height; visible: tutorial.pointing }
    }

    // A screen that goes on at a tap anywhere.
    component Remark: Item {
        property alias heading: speech.heading
        property alias text: speech.text

        anchors.fill: parent
        visible: false

        TapArea { objectName: "continue"; anchors.fill: parent }
        Speech {
            id: speech
            y: 190

            Label { anchors { right: parent.right; bottom: parent.bottom; margins: 36; rightMargin: 60 } text: "Tap to continue"; size: Fonts.small; color: Colors.cyan }
        }
    }

    z: spinning ? Layers.topBar + 1 : Layers.tutorial
    modal: !spinning

    MouseArea { width: parent.width; height: Layers.topBarHeight }
    Item { id: spot; objectName: "m_spot" }
    Item { id: hole; anchors { fill: spot; margins: tutorial.pointing ? -8 : 0 } }
    Item {
        objectName: "m_blackOverlay"
        anchors.fill: parent

        Rectangle { width: parent.width; height: hole.y; color: "black" }
        Rectangle { y: hole.y + hole.height; width: parent.width; height: parent.height - y; color: "black" }
        Rectangle { y: hole.y; width: hole.x; height: hole.height; color: "black" }
        Rectangle { x: hole.x + hole.width; y: hole.y; width: parent.width - x; height: hole.height; color: "black" }
    }
    Rectangle {
        id: ring
        anchors { fill: hole; margins: -12 }
        visible: tutorial.pointing
        radius: 36
        color: "transparent"
        border { width: 16; color: Colors.gold }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240
            sprite: "lobby_pointer"

            Pulse on y { low: -260; high: -210; period: 800; running: ring.visible }
        }
    }

    Item {
        objectName: "screen0"
        anchors.fill: parent
        visible: false

        Panel {
            anchors.centerIn: parent
            width: 1800
            height: 1040

            Picture { objectName: "m_introStel"; x: 80; y: 170; width: 640; height: 640; sprite: "stellons/house"; Rays { width: 900 } Sparkles {} }
            Label { objectName: "m_introStelText"; x: 80; y: 830; width: 640; height: 100; text: "Stella, your host"; color: Colors.gold }
            Picture { x: 800; y: 40; width: 900; height: 420; sprite: "logo" }
            Body {
                x: 800
                y: 470
                width: 900
                height: 290
                size: 64
                color: Colors.text
                text: "Welcome, superstar! Your coins are ready and the reels are warm. Let me show you around."
            }
            PrimaryButton { id: play; objectName: "continue"; x: 900; y: 790; width: 700; height: 170; text: "LET'S PLAY!"; Pulse on scale { running: play.visible } }
        }
    }
    Lesson { objectName: "screen1"; heading: "Your first spin"; text: "Line up three or more of a symbol from the left to win. Tap SPIN!" }
    Lesson {
        objectName: "screen3"
        heading: "Raise the stakes"
        text: "Bigger bets bring bigger wins. Tap + to raise your bet to"

        Amount { objectName: "m_betText"; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 75 } y: 310; size: 64 }
    }
    Lesson { objectName: "screen4"; heading: "That's the spirit"; text: "Now give the reels another spin at your new bet. Good luck!" }
    Lesson { objectName: "screen6"; heading: "One more for luck"; text: "Every spin fills the level bar, and new levels open new machines. Spin again!" }
    Remark { objectName: "screen8"; heading: "Look at that!"; text: "This is a GIFT CARD symbol. Line them up, and you win one on the spot." }
    Remark { objectName: "screen9"; heading: "And this one!"; text: "SHOUT-OUT symbols can win you a personal shout-out from a Stellon." }
    Remark { objectName: "screen10"; heading: "There's more"; text: "Your spins also earn entries to the sweepstakes, with prizes every day." }
    Item {
        objectName: "screen11"
        anchors.fill: parent
        visible: false

        Panel {
            anchors { centerIn: parent; verticalCenterOffset: 40 }
            width: 1800
            height: 1080

            Picture {
                x: 90
                y: 190
                width: 600
                height: 600
                source: tutorial.host

                Rays { width: 860 }
                Picture { x: -10; y: 500; width: 300; height: 300; rotation: -10; sprite: "prize_giftcard" }
                Picture { x: 310; y: 500; width: 300; height: 300; rotation: 10; sprite: "prize_shoutout" }
            }
            Column {
                x: 820
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 36 }
                width: 880
                spacing: 26

                Body { text: "Sign in to play for Stellon prizes and to keep your progress safe."; color: Colors.text; bottomPadding: 14 }
                Button { objectName: "facebookLoginButton"; width: parent.width; height: 136; text: "Sign in with Facebook"; tint: Colors.blue }
                Button { objectName: "googleLoginButton"; width: parent.width; height: 136; text: "Sign in with Google"; tint: Colors.red }
                Button { objectName: "appleLoginButton"; width: parent.width; height: 136; text: "Sign in with Apple"; tint: "#3a3550" }
                Button { objectName: "guestButton"; width: parent.width; height: 120; text: "Play as a guest" }
                TapArea {
                    objectName: "termsButton"
                    width: parent.width
                    height: 70

                    Label { anchors.fill: parent; text: "Terms and Privacy"; size: Fonts.small; color: Colors.cyan; font.underline: true; shadowed: false }
                }
            }
            Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } width: 1100; text: "PLAY FOR PRIZES" }
        }
    }
}
