pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: hud

    // Whether the footer shows that auto-spin runs.
    property bool autoSpin: false
    // How far the machine is shrunk, as in a tournament on a narrow screen.
    property real machineScale: 1

    // A sunken amount under its caption.
    component Meter: Well {
        id: meter

        property alias caption: captionLabel.text
        property alias textName: amount.objectName
        property alias textColor: amount.color
        property alias size: amount.size

        anchors.verticalCenter: parent.verticalCenter
        height: 160

        Label { id: captionLabel; y: 12; width: meter.width; height: 44; size: Fonts.tiny; color: Colors.textSoft; shadowed: false }
        Label { id: amount; x: 20; y: 50; width: meter.width - 40; height: 100; size: Fonts.large; font.weight: Font.ExtraBold; shadowed: false }
    }

    z: Layers.hud
    modal: false

    NumberAnimation { objectName: "winFlash"; target: win; property: "scale"; from: 1.22; to: 1; duration: 600; easing.type: Easing.OutBounce }

    // On the bottom edge of the machine's frame.
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 480 * hud.machineScale }
        width: 1440
        height: 84
        scale: hud.machineScale

        Well {
            objectName: "m_slotsMessageBox"
            anchors.centerIn: parent
            width: message.width + 100
            height: parent.height
            visible: false
            border.color: Colors.gold

            Row {
                id: message
                anchors.centerIn: parent
                spacing: 6

                Repeater {
                    model: 5

                    Picture { objectName: "m_slotsMessageIcons"; width: 76; height: 76; visible: false }
                }
                Label { objectName: "m_slotsMessageText"; height: 76; leftPadding: 12; rightPadding: 12; size: 48; shadowed: false; fontSizeMode: Text.FixedSize }
            }
        }
        Panel {
            objectName: "m_freeSpin"
            anchors.centerIn: parent
            width: 640
            height: 100
            radius: 50
            frame: 8
            tint: Colors.pink
            visible: false

            Label { x: 50; width: 380; height: 100; text: "FREE SPINS"; font.weight: Font.ExtraBold }
            Label { objectName: "m_freeSpinLabel"; x: 440; width: 150; height: 100; size: Fonts.large; color: Colors.goldLight; font.weight: Font.ExtraBold }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 226
        gradient: Gradient {
            GradientStop { position: 0; color: Colors.goldLight }
            GradientStop { position: 0.045; color: Colors.goldDark }
            GradientStop { position: 0.05; color: Colors.violet }
            GradientStop { position: 1; color: Colors.midnight }
        }

        Row {
            id: controls

            // What a wide screen has to spare.
            readonly property real room: Math.min(1, (hud.width - 2048) / 680)

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: 216
            spacing: 16 + 20 * room

            RoundButton { objectName: "m_paytableButton"; anchors.verticalCenter: parent.verticalCenter; width: 120; icon: Icons.info; tint: Colors.blue }
            RoundButton { objectName: "prizesButton"; anchors.verticalCenter: parent.verticalCenter; width: 120; icon: Icons.gift; tint: Colors.pink }
            Item {
                width: 580 + 70 * controls.room
                height: parent.height

                Meter { x: 128; width: parent.width - 256; caption: "TOTAL BET"; textName: "m_totalBetLabel" }
                RoundButton { objectName: "m_lessBetButton"; anchors.verticalCenter: parent.verticalCenter; width: 120; icon: Icons.minus }
                RoundButton { objectName: "m_addBetButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 120; icon: Icons.plus }
            }
            Meter { id: win; width: 400 + 240 * controls.room; caption: "WIN"; textName: "m_totalWinLabel"; textColor: Colors.gold; size: Fonts.title; border.color: Colors.gold }
            Button { objectName: "m_maxBetButton"; anchors.verticalCenter: parent.verticalCenter; width: 250 + 50 * controls.room; text: "MAX BET"; size: 50 }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 440 + 90 * controls.room
                height: 190

                PrimaryButton {
                    id: spin
                    objectName: "m_spinButton"
                    anchors.fill: parent

                    Rectangle {
                        id: charge

                        property real fill

                        objectName: "m_autoSpinAnimations"
                        x: 8
                        y: 12
                        width: 100 + (spin.width - 116) * fill
                        height: spin.height * 0.86
                        radius: 48
                        color: Colors.gold
                        visible: false

                        NumberAnimation on fill { from: 0; to: 1; duration: 1200; running: charge.visible }
                    }
                    Title { y: 6; width: spin.width; height: 112; text: "SPIN"; size: 84; color: Colors.text; opacity: spin.interactable ? 1 : 0.6 }
                    Label { y: 118; width: spin.width; height: 44; text: "HOLD FOR AUTO"; size: Fonts.tiny; opacity: spin.interactable ? 1 : 0.6 }
                    Sparkles { objectName: "spinshine"; count: 4; size: 64 }
                }
                Button {
                    objectName: "m_stopButton"
                    anchors.fill: parent
                    tint: Colors.red
                    visible: false

                    Title { y: 6; width: spin.width; height: 112; text: "STOP"; size: 84; color: Colors.text }
                    Label { objectName: "m_autoSpin"; y: 118; width: spin.width; height: 44; text: "AUTO-SPIN IS ON"; size: Fonts.tiny; visible: hud.autoSpin }
                }
            }
        }
    }
    // The markers beside the reels show the number of lines.
    Label { objectName: "m_totalLinesLabel"; visible: false }
    // A tournament's panels are made here when the machine is first played in one.
    Item { objectName: "tournamentPlace"; anchors.fill: parent }
    // The prizes of the machine are made here when they are first asked for.
    Item { objectName: "prizesPlace"; anchors.fill: parent }
    Item { objectName: "payTablePlace"; anchors.fill: parent }
}
