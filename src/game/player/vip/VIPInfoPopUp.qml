import QtQuick
import Kit

Dialog {
    id: popup

    property int tier

    visible: false
    titleName: "infoTitle"
    closeName: "infoCloseBtn"
    spacing: 24

    VIPLine { sprite: "coins"; caption: "At once"; valueName: "initialCoinReward" }
    VIPLine { sprite: "store/pack1"; caption: "Daily reward"; valueName: "dailyCoins" }
    VIPLine { sprite: "store/case_" + ["bronze", "silver", "gold"][popup.tier]; caption: "Bonus"; valueName: "briefCase" }
    Label { width: parent.width; text: popup.tier === 0 ? "Booster for 7 days" : "Boosters for 7 days"; color: Colors.metals[popup.tier] }
    VIPBoosters { tier: popup.tier; height: 160 }
    ButtonRow { PrimaryButton { objectName: "infoBuyBtn" } }
}
