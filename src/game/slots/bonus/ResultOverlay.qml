import QtQuick
import Kit

Dialog {
    z: Layers.popup - 1
    titleName: "m_titleText"
    panelWidth: 1560
    spacing: 30

    Picture {
        objectName: "m_coins"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        height: 330
        sprite: "coins"

        Glow {}
        Sparkles {}
    }
    DialogMessage { objectName: "m_messageText"; size: Fonts.title; color: Colors.goldLight; font.weight: Font.Bold }
}
