import QtQuick
import Kit

Overlay {
    id: favorites

    property bool empty: true

    z: Layers.lobby + 1
    modal: false

    MachineShelf {
        objectName: "m_panel"
        title: "FAVORITES"
        hint: favorites.empty ? "" : "Hold a machine to remove it"

        ScrollList {
            objectName: "m_messageScrollRect"
            anchors { fill: parent; topMargin: 20 }
            horizontal: true

            Grid {
                objectName: "m_contentHolder"
                rows: 2
                flow: Grid.TopToBottom

                TapArea {
                    objectName: "m_addTile"
                    width: 650
                    height: 500

                    Card { anchors.centerIn: parent; width: 536; height: 460; radius: 52; highlighted: true }
                    Icon { y: 70; width: parent.width; height: 240; text: Icons.plus; size: 220; color: Colors.gold }
                    Label { y: 320; width: parent.width; height: 90; text: "ADD A MACHINE" }
                }
            }
        }
        Rectangle {
            objectName: "m_alphaLeft"
            width: 90
            height: parent.height
            visible: false
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Colors.midnight }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Column {
            anchors { centerIn: parent; horizontalCenterOffset: 250 }
            width: 1000
            spacing: 30
            visible: favorites.empty

            Picture { width: parent.width; height: 300; sprite: "lobby_favorites" }
            Body { text: "The machines you love wait for you here."; size: Fonts.large }
        }
    }
    FavoritePrompt { objectName: "m_removePanel"; titleName: "m_themeTitle"; question: "Remove this machine from your favorites?"; action: "REMOVE" }
    FavoritePrompt { objectName: "m_addPanel"; title: "ADD A FAVORITE"; question: "Press and hold a machine in the lobby to add it here."; action: "LET'S GO" }
}
