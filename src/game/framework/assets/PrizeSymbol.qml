import QtQuick
import Kit

// An instant-win symbol, with the badges that tell a prize of all Stellons from a prize of this one.
LiveSymbol {
    Picture { objectName: "InstantGlobal"; x: parent.width - width; width: parent.width * 0.3; height: width; visible: false; sprite: "sweeps_global" }
    Picture { objectName: "InstantSpecific"; x: parent.width - width; width: parent.width * 0.3; height: width; visible: false; sprite: "star" }
}
