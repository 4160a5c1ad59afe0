import QtQuick
import Kit

// An advert that shortens the wait for the free coins.
Button {
    id: speedUp
    objectName: "m_speedUpButton"
    anchors.fill: parent
    tint: Colors.blue

    Icon { x: 50; height: speedUp.height * 0.9; text: Icons.video; size: 84 }
    Label { x: 160; y: speedUp.height * 0.08; width: speedUp.width - 200; text: "SPEED UP"; size: Fonts.small }
    Label { objectName: "m_timerTextSpeedUp"; x: 160; y: speedUp.height * 0.38; width: speedUp.width - 200; size: 66; color: Colors.goldLight }
}
