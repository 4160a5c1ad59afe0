import QtQuick
import Kit

Overlay {
    component Jackpot: Card {
        id: jackpot

        property alias title: caption.text
        property alias textName: amount.objectName
        property alias holderName: holder.objectName

        width: 500
        height: 88
        highlighted: true

        Item { id: holder; anchors.fill: parent; opacity: 0.35 }
        Label { id: caption; x: 24; width: 150; height: jackpot.height; size: Fonts.small }
        Label { id: amount; x: 180; width: 296; height: jackpot.height; text: "0"; color: Colors.goldLight }
    }

    z: Layers.hud - 1
    modal: false

    // On the top edge of the machine's frame.
    Image {
        objectName: "m_bgImage"
        anchors { centerIn: parent; verticalCenterOffset: -518 }
        width: 1600
        height: 100

        Item { objectName: "m_bgAnimationParent"; anchors.fill: parent }
        Row {
            anchors.centerIn: parent
            spacing: 24

            Jackpot { title: "MINOR"; tint: Colors.blue; textName: "m_minorAmountText"; holderName: "m_minorAnimationParent" }
            Jackpot { title: "MEGA"; tint: Colors.pink; textName: "m_megaAmountText"; holderName: "m_megaAnimationParent" }
            Jackpot { title: "MAJOR"; tint: Colors.violet; textName: "m_majorAmountText"; holderName: "m_majorAnimationParent" }
        }
    }
}
