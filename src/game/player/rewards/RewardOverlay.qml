import QtQuick
import Kit

Dialog {
    z: Layers.popup + 2
    titleName: "rewardText"
    panelWidth: 1420

    Tabs {
        spacing: 40

        RewardTile { objectName: "coinRewardGO"; textName: "coinRewardText"; sprite: "coins" }
        RewardTile { objectName: "diamondRewardGO"; textName: "diamondRewardText"; sprite: "diamond"; color: Colors.cyan }
        RewardTile { objectName: "entryRewardGO"; textName: "entryRewardText"; sprite: "ticket"; color: Colors.text }
    }
    ButtonRow { PrimaryButton { objectName: "claimBtn" } }
}
