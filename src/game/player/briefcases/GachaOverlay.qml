import QtQuick
import Kit

Overlay {
    id: screen

    property int type
    readonly property string metal: ["bronze", "silver", "gold"][type]

    z: Layers.popup + 3

    Backdrop {}
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 1150; text: screen.metal.toUpperCase() + " BRIEFCASE" }
    Item {
        id: box
        objectName: "m_box"

        property bool opened: false

        // It steps aside for the prizes.
        x: screen.width / 2 - width / 2 - (prizePanel.visible ? 500 : 0)
        y: 560
        width: 900
        height: 780

        Behavior on x { enabled: box.opened; NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }
        Glow { opacity: box.opened ? 1 : 0.5 }
        Picture { id: lid; anchors.fill: parent; sprite: "store/case_" + screen.metal + (box.opened ? "_open" : "") }
        Sparkles { visible: box.opened; count: 10; size: 110 }
        SequentialAnimation {
            objectName: "burst"

            SequentialAnimation {
                loops: 5
                NumberAnimation { target: lid; property: "rotation"; to: 7; duration: 80 }
                NumberAnimation { target: lid; property: "rotation"; to: -7; duration: 80 }
            }
            NumberAnimation { target: lid; property: "rotation"; to: 0; duration: 60 }
            NumberAnimation { target: lid; property: "scale"; to: 0.82; duration: 140 }
            PropertyAction { target: box; property: "opened"; value: true }
            NumberAnimation { target: lid; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutBack; easing.overshoot: 4 }
        }
    }
    Item {
        id: prizePanel
        objectName: "m_prizePanel"
        x: screen.width / 2
        width: 960
        height: parent.height

        Item {
            id: prize
            x: 200
            y: 280
            width: 560
            height: 560

            Rays { width: 1050 }
            Picture { objectName: "m_prizeImage"; anchors.fill: parent }
        }
        Panel {
            objectName: "m_textHandler"
            y: 880
            width: parent.width
            height: 340

            Title { objectName: "m_nameText"; x: 40; y: 24; width: parent.width - 80; height: 120; size: 84 }
            Body { objectName: "m_descriptionText"; x: 50; y: 144; width: parent.width - 100; height: 166; size: 52 }
        }
        PrimaryButton { objectName: "m_nextButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 1290; text: "NEXT" }
        ParallelAnimation {
            objectName: "rise"

            NumberAnimation { target: prize; property: "x"; from: -780; to: 200; duration: 650; easing.type: Easing.OutQuad }
            NumberAnimation { target: prize; property: "y"; from: 700; to: 280; duration: 650; easing.type: Easing.OutBack; easing.overshoot: 3 }
            NumberAnimation { target: prize; property: "scale"; from: 0.1; to: 1; duration: 650; easing.type: Easing.OutBack }
        }
    }
    Item {
        id: summary
        objectName: "m_summary"
        anchors.fill: parent

        Title { y: 290; width: parent.width; text: "You won"; size: 120 }
        Tabs {
            objectName: "m_results"
            y: 500
            spacing: 44
            scale: Math.min(1, (screen.width - 120) / Math.max(1, width))
        }
        Sparkles { count: 14; size: 100 }
        PrimaryButton { objectName: "m_closeButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 1290; text: "COLLECT" }
    }
}
