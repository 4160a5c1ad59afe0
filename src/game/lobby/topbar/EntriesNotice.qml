import QtQuick
import Kit

// The notice of entries earned, under the top bar's right end. The top bar makes it when it is first shown.
Panel {
    objectName: "m_rewardTap"
    x: parent.width - width - 40
    y: 210
    width: 600
    height: 190
    visible: false
    tint: Colors.pink

    Picture { objectName: "m_rewardIcon"; x: 30; y: 25; width: 140; height: 140; sprite: "ticket" }
    Label { objectName: "m_rewardTitle"; x: 170; y: 26; width: 400; height: 54; size: Fonts.small }
    Title { objectName: "m_rewardText"; x: 170; y: 74; width: 400; height: 92; size: 80 }
}
