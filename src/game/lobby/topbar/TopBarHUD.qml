pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: bar

    // A counter's sunken field, with its currency on the left end.
    component Counter: Well {
        property alias sprite: currency.sprite
        property alias iconName: currency.objectName
        property alias textName: count.objectName
        property alias textColor: count.color
        property real rightRoom: 26

        anchors.verticalCenter: parent.verticalCenter
        height: 96
        border.color: Colors.goldDark

        Figure { id: count; anchors { fill: parent; leftMargin: 102; rightMargin: parent.rightRoom } text: "0"; font.weight: Font.ExtraBold }
        Picture { id: currency; x: -30; y: -12; width: 120; height: 120 }
    }

    component FooterButton: TapArea {
        id: button

        property string text
        property alias sprite: picture.sprite
        property bool beckoning: false

        width: Math.min(250, (bar.width - 620) / 8)
        height: Layers.footerHeight
        opacity: interactable ? 1 : 0.6

        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: -14
            width: 156
            height: 156

            Pulse on scale { high: 1.18; period: 800; running: button.beckoning && button.visible }
        }
        Label { y: 132; width: parent.width; height: 46; text: button.text; size: bar.width > 2400 ? 34 : 27; font.weight: Font.ExtraBold }
    }

    component Strip: Rectangle {
        property alias trimY: trim.y

        width: parent.width
        gradient: Gradient {
            GradientStop { position: 0; color: Colors.violet }
            GradientStop { position: 1; color: Colors.well }
        }

        MouseArea { anchors.fill: parent }
        // A shade short of opaque: its lower edge hangs over the screens under the bar, and Qt's software renderer
        // would take an opaque trim for one that covers them and repaint what moves there over its last row of pixels.
        Rectangle {
            id: trim
            width: parent.width
            height: 9
            gradient: Gradient {
                GradientStop { position: 0; color: Colors.goldLight }
                GradientStop { position: 1; color: Qt.alpha(Colors.goldDark, 0.996) }
            }
        }
    }

    z: Layers.topBar
    modal: false

    Strip {
        objectName: "m_inGameBar"
        height: 164
        trimY: 160

        RoundButton { id: back; objectName: "m_backButton"; x: 24; y: 18; width: 128; visible: false; icon: Icons.back; tint: Colors.pink }
        RoundButton { objectName: "m_backMenuButton"; x: 168; y: 18; width: 128; visible: !header.visible; icon: Icons.menu }
        Row {
            id: counters

            readonly property real unit: Math.min(bar.width - 770, 1900) / 100

            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 90 }
            height: 160
            spacing: 76

            Counter {
                width: counters.unit * 38
                rightRoom: 122
                sprite: "coin"
                iconName: "m_coinIcon"
                textName: "m_coinsText"
                textColor: Colors.gold

                RoundButton { objectName: "m_buyButton"; x: parent.width - 96; y: -6; width: 112; icon: Icons.plus; tint: Colors.green }
            }
            ProgressBar {
                id: experience
                objectName: "m_experienceBar"
                anchors.verticalCenter: parent.verticalCenter
                width: counters.unit * 17
                height: 68
                tint: Colors.pink
                border.color: Colors.goldDark
                covered: levelStar.x + levelStar.width

                // A fraction such as 29 / 100 comes a hair below its whole percent, which would read one less.
                Label { anchors { fill: parent; leftMargin: 80; rightMargin: 20 } text: Math.floor(experience.fill * 100 + 0.0001) + "%"; size: 40 }
                Picture {
                    id: levelStar
                    objectName: "m_levelStar"
                    x: -42
                    y: -40
                    width: 140
                    height: 140
                    sprite: "star"

                    Glow { objectName: "m_expObjects"; visible: false }
                    Label { objectName: "m_levelText"; x: 32; y: 42; width: 76; height: 64; size: 52; color: Colors.deep; shadowed: false; font.weight: Font.ExtraBold }
                }
                Sparkles { objectName: "m_expParticles"; visible: false; count: 4; size: 60 }
            }
            Counter { width: counters.unit * 20; sprite: "diamond"; iconName: "m_diamondIcon"; textName: "m_diamondsText"; textColor: Colors.cyan }
            Counter {
                objectName: "m_entriesCounter"
                width: counters.unit * 25
                rightRoom: 88
                sprite: "ticket"
                iconName: "m_dailyEntriesIcon"
                textName: "m_dailyEntriesText"

                Picture { objectName: "m_dailyEntriesStelImage"; x: parent.width - 92; y: -2; width: 100; height: 100; visible: false }
            }
        }
        // The boosters' badges are made here when one is first shown.
        Item { objectName: "m_boosterPlace"; anchors.horizontalCenter: counters.horizontalCenter; y: 140 }
        RoundButton { objectName: "m_settingsButton"; x: parent.width - 152; y: 18; width: 128; icon: Icons.gear }
    }
    Item {
        id: header
        objectName: "m_headerBar"

        RoundButton { objectName: "m_sideMenuButton"; x: 24; y: 18; width: 128; visible: !back.visible; icon: Icons.menu }
        TapArea {
            objectName: "m_avatarButton"
            x: 168
            y: 16
            width: 128
            height: 128

            AvatarFrame { anchors.fill: parent; pictureName: "m_avatarImage" }
        }
    }
    Strip {
        objectName: "m_footerBar"
        anchors.bottom: parent.bottom
        // On a screen that is not a whole number of units tall, a top edge between two units left the last row of pixels
        // to the screens under the bar whenever they were repainted in part: the lobby's sparkles showed through it. The
        // top keeps to a whole unit.
        height: Layers.footerHeight - 30 + parent.height % 1

        Row {
            anchors { right: freeCoins.left; rightMargin: 20; bottom: parent.bottom }

            FooterButton { objectName: "m_favoritesButton"; text: "FAVORITES"; sprite: "lobby_favorites" }
            FooterButton { objectName: "m_leaderboardButton"; text: "LEADERS"; sprite: "lobby_leaders" }
            FooterButton {
                objectName: "m_collectionsButton"
                text: "COLLECT"
                sprite: "lobby_collections"

                Badge { objectName: "collectionNotif"; anchors.rightMargin: parent.width / 2 - 90; visible: false }
            }
            FooterButton {
                objectName: "m_giftButton"
                text: "BRIEFCASES"
                sprite: "lobby_gift"

                // The level of the next mystery gift. A longer level widens the pill over the picture, away from the
                // button beside it.
                Card {
                    objectName: "giftLevelBadge"
                    x: parent.width / 2 + 100 - width
                    y: 72
                    width: Math.max(104, giftLevel.width + 36)
                    height: 56
                    radius: 28
                    tint: Colors.pink

                    Row {
                        id: giftLevel
                        anchors.centerIn: parent
                        spacing: 4

                        Label { objectName: "giftLevelPrefix"; anchors.verticalCenter: parent.verticalCenter; text: "LV"; size: 24; color: Colors.gold }
                        Label { objectName: "m_giftLevelText"; anchors.verticalCenter: parent.verticalCenter; size: 36 }
                    }
                }
            }
        }
        FreeCoinsButton { id: freeCoins; objectName: "m_freeCoinsButton"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } }
        Row {
            anchors { left: freeCoins.right; leftMargin: 20; bottom: parent.bottom }

            FooterButton { objectName: "m_boostersButton"; text: "BOOSTERS"; sprite: "lobby_boosters" }
            FooterButton {
                objectName: "vipButton"
                text: "VIP"
                sprite: "lobby_vip2"

                Picture { objectName: "vipLock"; x: parent.width / 2 + 10; y: 56; width: 80; height: 80; sprite: "lobby_lock" }
            }
            FooterButton {
                objectName: "p_socialBtn"
                sprite: "lobby_social"

                Badge { objectName: "socialNotif"; textName: "socialNotifCount"; anchors.rightMargin: parent.width / 2 - 90; visible: false }
            }
            FooterButton {
                objectName: "p_newsBtn"
                text: "NEWS"
                sprite: "lobby_news"

                Badge { objectName: "newsNotif"; anchors.rightMargin: parent.width / 2 - 90; visible: false }
            }
        }
    }
    // The notice of entries earned is made here when it is first shown.
    Item { objectName: "m_rewardPlace"; anchors.fill: parent }
}
