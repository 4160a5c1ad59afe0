import QtQuick
import Kit

Card {
    width: 1200
    height: 420

    PlayerPicture { x: 40; y: 40; width: 260; pictureName: "m_avatar" }
    ProgressBar { objectName: "m_experience"; x: 40; y: 324; width: 260 }
    ScrollList {
        id: message
        objectName: "m_message"
        anchors { fill: parent; margins: 40; leftMargin: 340 }

        Body { objectName: "m_messageText"; horizontalAlignment: Text.AlignLeft }
    }
    Icon { objectName: "m_alphaTop"; anchors { horizontalCenter: message.horizontalCenter; bottom: message.top } visible: false; size: Fonts.tiny; text: Icons.up }
    Icon { objectName: "m_alphaBelow"; anchors { horizontalCenter: message.horizontalCenter; top: message.bottom } visible: false; size: Fonts.tiny; text: Icons.down }
}
