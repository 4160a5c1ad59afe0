import QtQuick
import Kit

Card {
    id: page

    property int tier
    readonly property string metal: ["bronze", "silver", "gold"][tier]

    tint: "#5a22b4"
    border { width: 6; color: Colors.metals[tier] }

    Title { objectName: "vipTitle"; x: 40; y: 70; width: page.width * 0.46; size: 120; color: Colors.metals[page.tier] }
    Picture {
        x: 40
        y: 280
        width: page.width * 0.46
        height: 500
        sprite: "store/vip_" + page.metal

        Rays { width: 800 }
        Sparkles {}
    }
    Label { x: 40; y: 840; width: page.width * 0.46; text: "Your pass is active!"; size: Fonts.large }
    Column {
        x: page.width * 0.52
        anchors.verticalCenter: parent.verticalCenter
        width: page.width * 0.48 - 50
        spacing: 24

        VIPLine { sprite: "store/vip_" + page.metal; caption: "Days left"; valueName: "daysLeft" }
        VIPLine { sprite: "coins"; caption: "Daily coins"; valueName: "dailyCoinsTxt" }
        VIPLine { sprite: "store/case_" + page.metal; caption: "Briefcase"; valueName: "briefcaseType" }
        Well {
            width: parent.width
            height: 300

            Picture { x: 24; width: 170; height: parent.height; sprite: "store/booster_exp" }
            Column {
                x: 224
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Label { objectName: "boosters"; size: 66 }
                Label { objectName: "boosters"; size: 66 }
                Label { objectName: "boosters"; size: 66 }
            }
        }
    }
}
