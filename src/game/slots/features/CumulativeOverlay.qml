import QtQuick
import Kit

Overlay {
    id: screen

    // How far the machine is shrunk, as in a tournament on a narrow screen.
    property real machineScale: 1

    z: Layers.hud - 1
    modal: false

    // On the top edge of the machine's frame.
    Item {
        anchors { centerIn: parent; verticalCenterOffset: -518 * screen.machineScale }
        width: 1600
        height: 100
        scale: screen.machineScale

        Image {
            objectName: "m_infoContainer"
            width: 300
            height: 100

            Picture { objectName: "m_miniSymbolImage"; x: 14; y: 4; width: 92; height: 92 }
            Label { objectName: "m_progressText"; x: 106; width: 170; height: 100; font.weight: Font.ExtraBold }
        }
        Image {
            objectName: "m_progressContainer"
            x: 320
            y: 10
            width: 900
            height: 80

            Item {
                property real fill: 0
                property alias source: filling.source

                objectName: "m_progressBar"
                width: filling.width * fill
                height: filling.height
                clip: true

                Image { id: filling; width: 900; height: 80 }
            }
            Item {
                readonly property real minPosition: -20
                readonly property real maxPosition: 810

                objectName: "m_head"
                y: -15
                width: 110
                height: 110

                Picture { objectName: "m_headImage"; anchors.fill: parent }
                Item { objectName: "m_headParentAnimation"; anchors.fill: parent }
            }
        }
        Well {
            x: 1270
            y: 6
            width: 330
            height: 88
            border.color: Colors.gold

            Label { objectName: "m_rewardText"; x: 70; width: 236; height: 88; color: Colors.gold; font.weight: Font.ExtraBold }
        }
        Item {
            x: 1190
            y: -20
            width: 140
            height: 140

            Picture { objectName: "m_goalImage"; anchors.fill: parent }
            Item { objectName: "m_goalParentAnimation"; anchors.fill: parent }
        }
    }
    Item {
        id: chest
        objectName: "m_chestAnimation"
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        width: 640
        height: 480
        visible: false

        PopIn on scale { from: 0; duration: 600; running: chest.visible }

        // Made when a pot is first won: its pictures would otherwise be decoded with the machine's, as it is entered.
        Loader {
            anchors.fill: parent
            active: false
            onVisibleChanged: active = active || visible
            sourceComponent: Picture {
                sprite: "coins"

                Glow { width: 1400; height: 1100; tone: "violet" }
                Rays {}
                Sparkles { count: 10; size: 130 }
                Ribbon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -30 } text: "POT WON!" }
            }
        }
    }
}
