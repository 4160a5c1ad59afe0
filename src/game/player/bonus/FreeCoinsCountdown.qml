import QtQuick
import Kit

// The free coins' countdown, in the lobby's footer.
Well {
    id: control

    anchors.fill: parent
    radius: 52
    border.color: Colors.goldDark

    Picture { x: 26; width: 150; height: parent.height; sprite: "coins" }
    Label { x: 180; y: control.height * 0.1; width: control.width - 210; text: "FREE COINS IN"; size: Fonts.tiny; color: Colors.textSoft }
    Label { objectName: "m_timerTextNormal"; x: 180; y: control.height * 0.38; width: control.width - 210; size: Fonts.large; color: Colors.gold }
}
