pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    component AreaButton: TapArea {
        id: area

        property alias title: heading.text
        property alias line: line.text
        property alias sprite: picture.sprite
        property alias sideSprite: side.sprite
        property alias tint: plate.tint

        width: (areas.width - (areas.shown - 1) * areas.spacing) / areas.shown
        height: areas.height

        Panel { id: plate; anchors.fill: parent; radius: 56 }
        Glow { anchors.centerIn: picture; width: 460; height: 400; z: 0; tone: "white"; opacity: 0.6 }
        Picture { id: side; x: Math.min(picture.x + picture.width * 0.68, area.width - 190); y: 130; width: 170; height: 170; rotation: 12 }
        Picture { id: picture; x: (parent.width - width) / 2 - 24; y: 8; width: 310; height: 310 }
        Label { id: heading; x: 26; y: parent.height - 168; width: parent.width - 52; height: 84; size: 66; font.weight: Font.ExtraBold }
        Label { id: line; x: 26; y: parent.height - 90; width: parent.width - 52; height: 54; size: 40; color: Colors.goldLight }
    }

    // It shows the logo until a banner takes its place.
    component Banner: Picture {
        id: banner

        readonly property bool waiting: String(source).startsWith("qrc")

        width: parent.width
        height: parent.height
        sprite: "backdrop.jpg"
        fillMode: Image.PreserveAspectCrop

        // Once a banner has come, it lets go of its pixels.
        Picture { anchors.fill: parent; visible: banner.waiting; sprite: banner.waiting ? "logo" : "" }
    }

    z: Layers.lobby
    modal: false

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Layers.topBarHeight + 14 }
        width: Math.min(parent.width - 110, 2640)
        height: parent.height - Layers.topBarHeight - Layers.footerHeight - 60

        TapArea {
            id: slots
            objectName: "slotsButton"
            width: parent.width * 0.35
            height: parent.height
            pressedScale: 0.975

            Panel { anchors.fill: parent; tint: Colors.pink }
            Item {
                anchors { fill: parent; margins: 18 }
                clip: true

                Picture { anchors.centerIn: host; width: 1000; height: width; sprite: "rays"; opacity: 0.8 }
                Picture { x: 26; y: 505 - height / 2; width: Math.min(slots.width * 0.42, 350); height: width; rotation: -12; sprite: "tiles/m09" }
                Picture { x: parent.width - width - 26; y: 505 - height / 2; width: Math.min(slots.width * 0.42, 350); height: width; rotation: 12; sprite: "tiles/m11" }
                Item {
                    id: host
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: 450
                    height: 450

                    Picture {
                        property real away

                        objectName: "stelImage"
                        y: -away * 620
                        width: parent.width
                        height: parent.height
                    }
                }
                Sparkles { count: 6 }
            }
            Title { x: 30; y: parent.height - 450; width: parent.width - 60; height: 220; text: "SLOTS"; size: 165 }
            PrimaryButton {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
                width: parent.width * 0.72
                height: 160
                text: "PLAY"
                icon: Icons.play
                onClicked: slots.clicked()

                Pulse on scale { running: slots.visible }
            }
        }
        // The banners and the areas are placed by bindings, which hold before the areas' labels are laid out; anchors
        // take hold only after them, and each label would be fitted twice.
        Item {
            id: banners
            x: slots.width + 56
            width: parent.width - x
            height: parent.height - areas.height - 44

            Panel { anchors.fill: parent; radius: 36 }
            LoopingPager {
                objectName: "sideBannerScroll"
                anchors { fill: parent; margins: 16 }

                Banner {}
                Banner {}
                Banner {}
            }
        }
        Row {
            id: areas

            // While the lobby is hidden, the prizes count as shown, so that the areas keep the size that they will show with.
            readonly property int shown: sweeps.visible || !visible ? 3 : 2

            x: banners.x
            y: parent.height - height
            width: parent.width - x
            height: 480
            spacing: 36

            AreaButton { id: sweeps; objectName: "sweepsButton"; title: "PRIZES"; line: "Enter the sweepstakes"; sprite: "lobby_prizes"; sideSprite: "ticket"; tint: "#17a84a" }
            AreaButton { objectName: "tournamentButton"; title: "TOURNAMENTS"; line: "Spin to the top"; sprite: "lobby_trophy"; sideSprite: "star"; tint: Colors.blue }
            AreaButton { objectName: "designHomeButton"; title: "VOZIDA REDA"; line: "Decorate your home"; sprite: "lobby_home"; sideSprite: "lobby_sofa"; tint: "#f07a1a" }
        }
    }
}
