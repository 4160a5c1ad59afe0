pragma Singleton
import QtQuick

// The palette: violet and midnight grounds, gold for frames and money, one green for "go".
QtObject {
    readonly property color midnight: "#12052e"
    readonly property color well: "#1b0942"
    readonly property color deep: "#2a0f66"
    readonly property color violet: "#4d1fa8"
    readonly property color lilac: "#8f62ee"
    readonly property color scrim: "#cc0a021c"
    readonly property color shadow: "#990a021c"

    readonly property color gold: "#ffc933"
    readonly property color goldLight: "#fff0a0"
    readonly property color goldDark: "#b8680a"
    // Bronze, silver and gold.
    readonly property var metals: ["#f1a63f", "#ccccff", "#fce80a"]
    readonly property color green: "#2fbf3a"
    readonly property color pink: "#e5308f"
    readonly property color red: "#e8384a"
    readonly property color blue: "#2a8cf0"
    readonly property color cyan: "#7fe3ff"
    readonly property color disabled: "#5d5380"

    readonly property color text: "#ffffff"
    readonly property color textSoft: "#d6c6ff"
    readonly property color textFaint: "#a08cd6"
}
