import QtQuick
import Kit

Overlay {
    z: Layers.lobby + 1
    modal: false

    MachineShelf {
        objectName: "m_panel"
        title: "PICK A MACHINE"
        hint: "Hold a machine to make it a favorite"

        ScrollList { objectName: "m_scrollRect"; anchors.fill: parent; horizontal: true; lanes: 2; spacing: 14; padding: 20 }
    }
    FavoritePrompt { objectName: "m_addPanel"; titleName: "m_themeTitle"; question: "Add this machine to your favorites?"; action: "ADD" }
}
