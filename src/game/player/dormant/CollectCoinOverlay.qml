import QtQuick
import Kit

Dialog {
    title: "FREE COINS"
    titleName: "titleLabel"
    closeName: "m_btnClose"

    Picture { width: parent.width; height: 340; sprite: "coins" }
    DialogMessage { objectName: "timeLabel"; text: "Your next coins are on their way. Come back soon!" }
}
