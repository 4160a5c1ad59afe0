import QtQuick
import Kit

Item {
    id: control

    width: 560
    height: 170

    Well {
        anchors.fill: parent
        radius: 52
        visible: !claim.visible && !speedUp.visible
        border.color: Colors.goldDark

        Picture { x: 26; width: 150; height: parent.height; sprite: "coins" }
        Label { x: 180; y: control.height * 0.1; width: control.width - 210; text: "FREE COINS IN"; size: Fonts.tiny; color: Colors.textSoft }
        Label { objectName: "m_timerTextNormal"; x: 180; y: control.height * 0.38; width: control.width - 210; size: Fonts.large; color: Colors.gold }
    }
    PrimaryButton {
        id: claim
        objectName: "m_claimButton"
        anchors.fill: parent
        text: "FREE COINS"
        sprite: "coins"
        size: 62

        Pulse on scale { running: claim.visible; high: 1.04 }
    }
    Button {
        id: speedUp
        objectName: "m_speedUpButton"
        anchors.fill: parent
        tint: Colors.blue

        Icon { x: 50; height: control.height * 0.9; text: Icons.video; size: 84 }
        Label { x: 160; y: control.height * 0.08; width: control.width - 200; text: "SPEED UP"; size: Fonts.small }
        Label { objectName: "m_timerTextSpeedUp"; x: 160; y: control.height * 0.38; width: control.width - 200; size: 66; color: Colors.goldLight }
    }
}
