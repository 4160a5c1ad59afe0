import QtQuick
import Kit

Dialog {
    titleName: "m_titleText"

    RewardTile { anchors.horizontalCenter: parent.horizontalCenter; sprite: "coins"; textName: "m_amountText" }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay"; text: "COLLECT" } }
}
