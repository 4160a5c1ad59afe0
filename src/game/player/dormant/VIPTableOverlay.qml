import QtQuick
import Kit

Page {
    title: "VIP PASSES"
    panelHeight: 1100

    Row {
        anchors.fill: parent
        spacing: 28

        Repeater {
            model: ["bronze", "silver", "gold"]

            OfferColumn {
                id: pass

                required property int index
                required property string modelData

                objectName: "tier"
                title: modelData.toUpperCase()
                sprite: "store/vip_" + modelData
                accent: Colors.metals[index]

                Body { text: "7 days of" }
                VIPBoosters { tier: pass.index; height: 150 }
            }
        }
    }
}
