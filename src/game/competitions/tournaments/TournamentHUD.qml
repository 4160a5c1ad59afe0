pragma ComponentBehavior: Bound
import QtQuick
import Kit

Item {
    id: hud

    // Slides in from its side of the screen as `shown` goes from 0 to 1, and shrinks to the room beside the reels'
    // line markers. Where even its smallest scale has no room there, as at 4:3, it stands under the top bar and shrinks
    // to end above the marker, so that neither covers the other.
    component Drawer: Panel {
        property real shown: 0

        readonly property real besideScale: Math.min(1, (parent.width - 1910) / 2 / width)
        readonly property bool beside: besideScale >= 0.55
        // The markers' top, shadows and a gap included: they stand at the middle of the reels, 20 above the screen's.
        readonly property real markerTop: parent.height / 2 - 120

        y: beside ? 250 : 180
        width: 460
        radius: 44
        frame: 8
        visible: shown > 0
        scale: beside ? besideScale : Math.min(0.55, (markerTop - y) / (height + 22))
    }
    component Caption: Label { width: parent.width; size: Fonts.tiny; color: Colors.textSoft }

    anchors.fill: parent

    RoundButton { objectName: "tournamentBtn"; x: 20; y: 260; icon: Icons.trophy; tint: Colors.pink }
    Drawer {
        objectName: "leftPanel"
        x: 10 - (1 - shown) * (width + 40)
        height: 990
        transformOrigin: Item.TopLeft

        Column {
            x: 20
            y: 24
            width: parent.width - 40
            spacing: 10

            Label { width: parent.width; text: "TOURNAMENT"; size: 50; color: Colors.gold }
            Fact { width: parent.width; icon: Icons.clock; textName: "m_timerText" }
            Repeater {
                model: 5

                Card {
                    objectName: "topPlayers"
                    width: 420
                    height: 122
                    radius: 26
                    tint: highlighted ? Colors.pink : Colors.violet

                    Label { objectName: "m_rankingText"; x: 10; width: 64; height: parent.height; size: Fonts.small; color: Colors.gold }
                    PlayerPicture { x: 76; y: 19; width: 84; pictureName: "m_avatar" }
                    Label { objectName: "m_name"; x: 170; y: 12; width: 236; height: 52; size: Fonts.small; horizontalAlignment: Text.AlignLeft; maximumLineCount: 1 }
                    Label { objectName: "m_pointsText"; x: 170; y: 62; width: 240; height: 46; size: Fonts.tiny; minimumPixelSize: 22; horizontalAlignment: Text.AlignLeft; color: Colors.goldLight }
                }
            }
            Row {
                spacing: 10

                RoundButton { objectName: "m_btnHide"; width: 104; icon: Icons.left }
                Fact { y: 10; width: 192; icon: Icons.users; textName: "m_activePlayerText" }
                Tab { objectName: "infoBtn"; width: 104; height: 104; radius: 52; icon: Icons.info }
            }
        }
    }
    Drawer {
        objectName: "rightPanel"
        x: hud.width - width - 10 + (1 - shown) * (width + 40)
        height: 800
        transformOrigin: Item.TopRight

        Column {
            x: 30
            y: 30
            width: parent.width - 60
            spacing: 14

            Picture { width: parent.width; height: 210; sprite: "contest_trophy" }
            Caption { text: "TOP PRIZE" }
            Label { objectName: "m_prizePoolText"; width: parent.width; height: 150; color: Colors.gold; wrapMode: Text.Wrap }
            Body { size: 42; fontSizeMode: Text.FixedSize; text: "You play with tournament coins, and your own stay safe. Every coin you win is a point." }
        }
    }
}
