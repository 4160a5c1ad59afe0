import QtQuick
import Kit

// The badges of the boosters that run, under the top bar's counters, in the store's pictures and words. The
// top bar makes them when one is first shown.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 14

    component BoosterBadge: Card {
        property alias sprite: icon.sprite
        property alias text: kind.text
        property alias textName: countdown.objectName

        width: 362
        height: 52
        radius: 26
        visible: false

        Picture { id: icon; x: 2; y: 2; width: 48; height: 48 }
        Label { id: kind; x: 54; width: 160; height: 52; size: 28; color: Colors.goldLight }
        // Room for the days of a few months of packs.
        Label { id: countdown; x: 214; width: 138; height: 52; size: 32 }
    }

    BoosterBadge {
        objectName: "m_expBooster"
        sprite: "store/booster_exp"
        text: "EXP"
        textName: "m_experienceText"
        tint: Qt.darker(Colors.green)
    }
    BoosterBadge {
        objectName: "m_dropBooster"
        sprite: "store/booster_drop"
        text: "DROPS"
        textName: "m_dropText"
        tint: Colors.pink
    }
    BoosterBadge {
        objectName: "m_diamondBooster"
        sprite: "store/booster_diamond"
        text: "DIAMONDS"
        textName: "m_diamondText"
        tint: Colors.blue
    }
}
