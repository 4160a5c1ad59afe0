import QtQuick
import Kit

// A tap beside the menu closes it.
TapArea {
    component Entry: Button { width: 540; height: 112; radius: 32; tint: Colors.violet }

    anchors.fill: parent
    visible: false
    pressedScale: 1

    Panel {
        objectName: "m_bgImg"
        x: 24
        y: 176
        width: 608
        height: entries.height + 68
        radius: 48
        tint: Colors.deep

        Column {
            id: entries
            x: 34
            y: 34
            spacing: 12

            Entry { objectName: "m_mainLobbyButton"; text: "MAIN LOBBY"; icon: Icons.home; tint: Colors.pink }
            Entry { objectName: "m_subLobbyButton"; text: "MACHINES"; icon: Icons.grid }
            Entry { objectName: "m_payTableButton"; text: "PAYTABLE"; icon: Icons.list }
            Entry { objectName: "m_newsButton"; text: "NEWS"; icon: Icons.news }
            Entry { objectName: "m_inboxButton"; text: "INBOX"; icon: Icons.envelope }
            Entry { objectName: "m_socialButton"; text: "SOCIAL"; icon: Icons.users }
            Entry { objectName: "m_mansionButton"; text: "VOZIDA REDA"; icon: Icons.heart }
            Entry { objectName: "m_collectionButton"; text: "COLLECTIONS"; icon: Icons.book }
            Entry { objectName: "m_getCoinsButton"; text: "GET COINS"; icon: Icons.cart; tint: Colors.green }
            Entry { objectName: "m_menuSettingsButton"; text: "SETTINGS"; icon: Icons.gear }
        }
    }
}
