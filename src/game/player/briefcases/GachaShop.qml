import QtQuick
import Kit

Row {
    component Briefcase: OfferColumn {
        property alias contents: description.text

        pictureHeight: 420

        Body { id: description; height: 200; size: 50 }
        PrimaryButton { objectName: "buyBriefcase"; width: parent.width; size: 54 }
    }

    anchors.fill: parent
    spacing: 28

    Briefcase { title: "BRONZE"; sprite: "store/case_bronze"; accent: Colors.metals[0]; contents: "Three prizes: furniture, collectibles or coins" }
    Briefcase { title: "SILVER"; sprite: "store/case_silver"; accent: Colors.metals[1]; contents: "Three prizes, with more coins and a chance of diamonds" }
    Briefcase { title: "GOLD"; sprite: "store/case_gold"; accent: Colors.metals[2]; contents: "Three prizes, with the richest piles of coins" }
}
