import QtQuick
import Kit

Dialog {
    id: dialog

    property int type
    property string currency: "coin"
    readonly property string metal: ["bronze", "silver", "gold"][type]

    title: metal.toUpperCase() + " BRIEFCASE"
    closeName: "m_btnClose"
    spacing: 36

    Item {
        width: parent.width
        height: 460

        Rays { width: 760 }
        Picture { anchors.fill: parent; sprite: "store/case_" + dialog.metal }
    }
    DialogMessage { text: "Open it for three prizes?" }
    Tabs {
        Label { anchors.verticalCenter: parent.verticalCenter; text: "You have"; color: Colors.textSoft }
        Amount { objectName: "gachaRemainingCurrency"; sprite: dialog.currency }
    }
    ButtonRow { PrimaryButton { objectName: "m_btnBuy"; width: 720; sprite: dialog.currency } }
}
