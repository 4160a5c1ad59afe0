import QtQuick
import Kit

// The three jackpot screens, which differ in their title.
Dialog {
    RewardTile { anchors.horizontalCenter: parent.horizontalCenter; sprite: "coins"; text: "YOU WON!" }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay"; text: "AWESOME" } }
}
