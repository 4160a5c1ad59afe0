import QtQuick
import Kit

Dialog {
    z: Layers.popup + 1
    titleName: "titleTxt"

    DialogMessage { objectName: "collectionParent"; text: "Collection complete!" }
    DialogMessage { objectName: "successParent"; text: "Your reward has been doubled!" }
    Tabs {
        spacing: 80

        RewardTile { textName: "coinTxt"; sprite: "coins" }
        RewardTile { objectName: "diamondIcon"; textName: "diamondTxt"; sprite: "diamond"; color: Colors.cyan }
    }
    ButtonRow {
        Button { objectName: "multiplierRewardParent"; text: "DOUBLE"; icon: Icons.video; tint: Colors.blue }
        PrimaryButton { objectName: "claim"; text: "CLAIM" }
    }
}
