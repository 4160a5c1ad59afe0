pragma ComponentBehavior: Bound

import QtQuick
import Kit

Item {
    anchors.fill: parent

    Row {
        objectName: "offers"
        anchors.fill: parent
        spacing: 28

        Repeater {
            model: ["bronze", "silver", "gold"]

            OfferColumn {
                id: pass

                required property int index
                required property string modelData

                title: "VIP " + modelData.toUpperCase()
                sprite: "store/vip_" + modelData
                accent: Colors.metals[index]
                pictureHeight: 310

                Amount { objectName: "totalCoins"; anchors.horizontalCenter: parent.horizontalCenter; size: 66 }
                Label { width: parent.width; text: "and 7 days of"; size: Fonts.small; color: Colors.textSoft }
                VIPBoosters { tier: pass.index; height: 140 }
                Row {
                    spacing: 16

                    RoundButton { objectName: "vipInfo"; icon: Icons.info; tint: Colors.blue }
                    PrimaryButton { objectName: "buyVip"; width: pass.width - 218; height: 130 }
                }
            }
        }
    }
    VIPActivePage { objectName: "vipActivePageGO"; anchors.fill: parent; visible: false }
}
