pragma ComponentBehavior: Bound

import QtQuick
import Kit

Overlay {
    id: screen

    property string sum

    // It starts to turn while the loading screen is still up.
    z: Layers.loading + 2

    Backdrop {}
    Item {
        id: roulette
        objectName: "m_roulette"

        // 0 in the middle of the screen, 1 beside the total.
        property real aside

        x: (screen.width - width) / 2 - 440 * aside
        y: 250
        width: 1240
        height: width
        scale: 1 - 0.14 * aside

        Rays { width: 2000 }
        Picture {
            objectName: "m_spinWheel"
            anchors { fill: parent; margins: 60 }
            sprite: "store/wheel"

            Repeater {
                model: 12

                Item {
                    required property int index
                    anchors.fill: parent
                    rotation: index * 30

                    Label {
                        objectName: "m_wheelValueTexts"
                        anchors { centerIn: parent; verticalCenterOffset: -370 }
                        width: 300
                        rotation: -90
                        size: 96
                        font.weight: Font.ExtraBold
                    }
                }
            }
        }
        Picture { anchors.fill: parent; sprite: "store/wheel_frame" }
        Picture {
            id: flipper
            objectName: "flipper"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            width: 130
            height: 170
            sprite: "store/wheel_pointer"
            transformOrigin: Item.Top

            NumberAnimation { objectName: "flick"; target: flipper; property: "rotation"; from: -22; to: 0; duration: 200; easing.type: Easing.OutBack }
        }
    }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 36; text: "DAILY BONUS" }
    Button {
        objectName: "m_speedUpBtn"
        anchors { right: parent.right; bottom: parent.bottom; margins: 60 }
        width: 340
        height: 130
        text: "SKIP"
    }
    Panel {
        objectName: "m_collectPanel"
        x: screen.width / 2 + 140
        y: 380
        width: 820
        height: 980

        Column {
            x: 50
            y: 50
            width: parent.width - 100
            spacing: 26

            Column {
                objectName: "m_amountContainer"
                width: parent.width

                Picture { width: parent.width; height: 240; sprite: "coins"; Sparkles { count: 5 } }
                Title { objectName: "m_amountText"; width: parent.width; height: 190; size: 143 }
                Label { width: parent.width; text: screen.sum; color: Colors.textSoft }
            }
            Well {
                width: parent.width
                height: 190

                Tabs {
                    y: 18
                    spacing: 14

                    Repeater {
                        model: 6

                        Picture { objectName: "m_dailyOrbs"; width: 96; height: 96; sprite: "store/orb" }
                    }
                }
                Label { y: 120; width: parent.width; text: "Each day in a row adds one more prize"; size: Fonts.tiny; color: Colors.goldLight }
            }
            ButtonRow { PrimaryButton { objectName: "m_claimBtn"; text: "COLLECT" } }
        }
    }
}
