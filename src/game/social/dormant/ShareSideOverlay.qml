import QtQuick
import Kit

Overlay {
    z: Layers.popup
    modal: false

    Panel {
        property real shown: 0

        objectName: "m_panel"
        x: parent.width + 20 - shown * (width + 50)
        y: 300
        width: 860
        height: 440

        PlayerPicture { x: 44; y: 44; width: 190; pictureName: "m_avatarImage" }
        Title { objectName: "m_titleText"; x: 260; y: 40; width: 560; height: 110 }
        Label { objectName: "m_messageText"; x: 260; y: 160; width: 560; height: 60; size: Fonts.small }
        Button { objectName: "m_btnShare"; x: 190; y: 262; height: 130; icon: Icons.share; text: "SHARE"; tint: Colors.blue }
    }
}
