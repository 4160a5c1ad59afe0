import QtQuick
import Kit

Overlay {
    z: Layers.topBar + 5
    modal: false

    Rectangle { objectName: "BlackBG"; anchors.fill: parent; color: Colors.scrim; opacity: 0 }
    Panel {
        property real slide: 0

        objectName: "m_panel"
        x: -80 - (1 - slide) * width
        y: 70
        width: 980
        height: parent.height - 140
        visible: slide > 0.01

        MouseArea { anchors.fill: parent }
        Column {
            x: 150
            y: 110
            width: 750
            spacing: 36

            AvatarFrame { anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: 340; pictureName: "m_avatarImage" }
            Label { objectName: "m_nameText"; width: parent.width; height: 100; size: 84 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Label { height: 90; text: "LEVEL"; color: Colors.textSoft; fontSizeMode: Text.FixedSize }
                Amount { objectName: "m_levelText"; sprite: "star" }
            }
            Button { objectName: "m_avatarButton"; width: parent.width; text: "AVATAR"; icon: Icons.user }
            Button { objectName: "m_settingsButton"; width: parent.width; text: "SETTINGS"; icon: Icons.gear }
            Button { objectName: "m_LogIn"; width: parent.width; text: "Sign in With Facebook"; tint: Colors.blue }
            Button { objectName: "m_LogOut"; width: parent.width; text: "Sign Out of Facebook"; tint: Colors.blue }
        }
        // Inside the panel's corner, clear of the top bar's counters that the panel lies beside.
        CloseButton { objectName: "m_btnClose"; anchors.margins: 30 }
    }
}
