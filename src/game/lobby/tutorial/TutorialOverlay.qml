pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: tutorial

    // During a spin it steps behind the machine's popups, and only keeps the player from the top bar.
    property bool spinning: false
    property url host: "qrc:/Sprites/stellons/house.png"
    readonly property bool pointing: spot.width > 0
    readonly property bool litUnderReels: pointing && hole.y > reels.y + reels.height

    // The host, and what she says, in a banner that keeps the reels and the result of the last spin in sight: above
    // them, over the top bar that takes no taps meanwhile, or below them, over the slot HUD, beside what is lit there.
    component Speech: Item {
        id: speech

        default property alias extras: bubble.data
        property alias heading: heading.text
        property alias text: words.text
        property bool below: false
        // Kept free at the banner's right end for what a screen adds there.
        property real extrasWidth: 0
        readonly property real textX: height * 0.5 + 36
        readonly property real widest: parent.width - 48
        // Where the words' widest line ends, in the banner, for what a screen adds after them.
        readonly property real wordsEnd: words.x + (words.width + words.contentWidth) / 2
        readonly property real wordsMiddle: words.y + words.height / 2

        objectName: "m_speech"
        x: below && tutorial.litUnderReels ? 24 : (parent.width - widest) / 2
        // Below the reels it also keeps clear of the ring round a lit symbol of the bottom row, and of the line message
        // on the frame's edge, which tells what the last spin paid.
        y: below ? Math.max(reels.y + reels.height + 44, message.height > 0 ? message.y + message.height + 16 : 0) : 10
        width: below && tutorial.litUnderReels ? Math.min(widest, ring.x - 48) : widest
        height: below ? parent.height - 10 - y : reels.y - 16 - y

        PopIn on scale { running: speech.visible }

        Panel {
            id: bubble
            anchors { fill: parent; leftMargin: speech.height * 0.5 }

            Title { id: heading; x: speech.textX; y: 16; width: parent.width - x - 40 - speech.extrasWidth; height: speech.height * 0.34; size: 72 }
            Body { id: words; x: speech.textX; y: heading.y + heading.height; width: heading.width; height: speech.height - y - 20; color: Colors.text; size: 54 }
        }
        Picture { width: speech.height; height: speech.height; source: tutorial.host }
    }

    // A screen that goes on when the lit control is tapped.
    component Lesson: Item {
        default property alias extras: speech.extras
        property alias heading: speech.heading
        property alias text: speech.text
        property alias below: speech.below
        property alias extrasWidth: speech.extrasWidth
        readonly property alias wordsEnd: speech.wordsEnd
        readonly property alias wordsMiddle: speech.wordsMiddle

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
            below: true
            extrasWidth: 330

            Label { anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 50 } text: "Tap to continue"; size: Fonts.small; color: Colors.cyan }
        }
    }

    z: spinning ? Layers.topBar + 1 : Layers.tutorial
    modal: !spinning

    MouseArea { width: parent.width; height: Layers.topBarHeight }
    Item { id: spot; objectName: "m_spot" }
    // Where the machine's reels lie, while there is a machine.
    Item { id: reels; objectName: "m_reels"; y: 300; height: 900 }
    // Where the machine's line message lies while it shows; no height while it does not.
    Item { id: message; objectName: "m_message" }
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

        objectName: "m_ring"
        anchors { fill: hole; margins: -12 }
        visible: tutorial.pointing
        radius: 36
        color: "transparent"
        border { width: 16; color: Colors.gold }

        // Under the reels the hand fits in the gap above the lit control, its finger on the control's edge, so as to
        // leave every symbol in sight.
        readonly property real gap: y - reels.y - reels.height
        readonly property real handSize: gap > 0 ? Math.max(100, Math.min(240, gap + 16)) : 190

        Picture {
            // Bobs by this much: the layout can change under the animation as the window does.
            property real bob

            objectName: "m_hand"
            anchors.horizontalCenter: parent.horizontalCenter
            y: bob - ring.handSize + 16
            width: ring.handSize
            height: ring.handSize
            sprite: "lobby_pointer"

            Pulse on bob { low: 0; high: 30; period: 800; running: ring.visible }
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
        id: raise

        objectName: "screen3"
        heading: "Raise the stakes"
        text: "Bigger bets bring bigger wins. Tap + to raise your bet to"
        extrasWidth: 330

        // It ends the sentence, in the room kept for it when the words fill their line.
        Amount { objectName: "m_betText"; x: Math.min(parent.width - width - 60, raise.wordsEnd + 24); y: raise.wordsMiddle - height / 2; size: 84 }
    }
    Lesson { objectName: "screen4"; heading: "That's the spirit"; text: "Now give the reels another spin at your new bet. Good luck!" }
    // It speaks of the level bar in the top bar, so it lies below the reels.
    Lesson { objectName: "screen6"; heading: "One more for luck"; text: "Every spin fills the level bar, and new levels open new machines. Spin again!"; below: true }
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
