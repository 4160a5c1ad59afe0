pragma ComponentBehavior: Bound

import QtQuick
import Kit

// The boosters that a tier's pass brings.
Tabs {
    id: row

    property int tier

    Repeater {
        model: row.tier + 1

        Picture { required property int index; width: row.height; height: row.height; sprite: "store/booster_" + ["exp", "drop", "diamond"][index] }
    }
}
