import QtQuick
import Kit

// How pieces are placed and won, made when it is first asked for.
Dialog {
    objectName: "furnitureInfo"
    visible: false
    title: "FURNITURE"
    closeName: "m_btnCloseHelp"
    panelWidth: 1560
    spacing: 36

    HelpTip { sprite: "point_down"; text: "Tap a marker, then a piece to place it. Tap the placed piece again to take it away." }
    HelpTip { sprite: "app_icon"; text: "Win new furniture by spinning, from briefcases and for good rooms." }
    HelpTip { sprite: "star"; text: "Placing a piece never uses it up." }
}
