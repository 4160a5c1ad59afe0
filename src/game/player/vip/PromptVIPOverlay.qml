pragma ComponentBehavior: Bound

import QtQuick
import Kit

Dialog {
    id: prompt

    property int tier
    readonly property string metal: ["bronze", "silver", "gold"][tier]

    component Gift: Well {
        property alias sprite: picture.sprite
        property alias textName: label.objectName

        width: 560
        height: 380

        Picture { id: picture; anchors { fill: parent; margins: 24; bottomMargin: 110 } }
        Label { id: label; x: 20; y: 280; width: parent.width - 40; color: Colors.metals[prompt.tier] }
    }

    z: Layers.popup + 1
    title: "VIP"
    titleName: "m_titleTxt"
    spacing: 30

    Picture { width: parent.width; height: 260; sprite: "store/vip_" + prompt.metal; Rays { width: 520 } }
    Column {
        objectName: "vipActiveParent"
        width: parent.width
        spacing: 24

        Tabs {
            spacing: 40

            Label { objectName: "purchaseComplete"; text: "Purchase complete!"; size: 70 }
            Label { objectName: "m_dayTxt"; size: 70; color: Colors.gold }
        }
        Tabs {
            Gift { sprite: "store/pack3"; textName: "m_freeCoinsTxt" }
            Gift { sprite: "store/case_" + prompt.metal; textName: "m_VIPtypetxt" }
        }
    }
    Column {
        objectName: "vipExpiredParent"
        width: parent.width
        spacing: 24

        DialogMessage { objectName: "m_VIPTypeExpiredtxt" }
        DialogMessage { objectName: "vipExpiredSubtitle" }
    }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay" } }
}
