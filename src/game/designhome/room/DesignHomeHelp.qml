import QtQuick
import Kit

// How the room earns, made when it is first asked for.
Dialog {
    objectName: "designHomeInfo"
    visible: false
    title: "VOZIDA REDA"
    closeName: "m_btnCloseHelp"
    panelWidth: 1560
    spacing: 36

    HelpTip { sprite: "designer"; text: "Decorate the room with at least three pieces and submit it to Vivi." }
    HelpTip { sprite: "coins"; text: "The fuller the room, the more coins it earns." }
    HelpTip { sprite: "star"; text: "Pieces of the same style earn more. A complete set wins a Designer Combo bonus!" }
}
