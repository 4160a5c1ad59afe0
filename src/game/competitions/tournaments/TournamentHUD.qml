pragma ComponentBehavior: Bound
import QtQuick
import Kit

Item {
    id: hud

    // Slides in from its side of the screen as `shown` goes from 0 to 1, and shrinks to the room beside the reels'
    // line markers.
    component Drawer: Panel {
        property real shown: 0

        y: 250
        width: 460
        radius: 44
        frame: 8
        visible: shown > 0
        scale: Math.min(1, (parent.width - hud.machineWidth * hud.machineScale) / 2 / width)
    }
    component Caption: Label { width: parent.width; size: Fonts.tiny; color: Colors.textSoft }

    // The reels with their line markers, shadows and gaps.
    readonly property real machineWidth: 1910
    // The panels' smallest scale at which their text still reads well.
    readonly property real readableScale: 0.75
    // Where the screen is too narrow for the panels to stand beside the machine at that scale, as at 4:3, the machine
    // shrinks to make room for them.
    readonly property real machineScale: Math.min(1, (width - 2 * (460 * readableScale + 10)) / machineWidth)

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

                    // The player's own rank may run to four digits.
                    Label { objectName: "m_rankingText"; x: 8; width: 72; height: parent.height; size: Fonts.small; minimumPixelSize: 22; color: Colors.gold }
                    PlayerPicture { x: 84; y: 19; width: 84; pictureName: "m_avatar" }
                    Label { objectName: "m_name"; x: 176; y: 12; width: 230; height: 52; size: Fonts.small; horizontalAlignment: Text.AlignLeft; maximumLineCount: 1 }
                    Figure { objectName: "m_pointsText"; x: 176; y: 62; width: 234; height: 46; largest: Fonts.tiny; smallest: 22; horizontalAlignment: Text.AlignLeft; color: Colors.goldLight }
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
