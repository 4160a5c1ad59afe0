import QtQuick
import Kit

Page {
    component Switch: Card {
        property alias text: caption.text
        property alias icon: glyph.text
        property alias toggleName: toggle.objectName

        width: parent.width
        height: 150

        Icon { id: glyph; x: 30; width: 80; height: parent.height; color: Colors.gold }
        Label { id: caption; x: 130; height: parent.height; fontSizeMode: Text.FixedSize }
        Toggle { id: toggle; anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter } selected: true }
    }

    title: "SETTINGS"
    panelWidth: 1930
    panelHeight: 1240

    Well {
        id: account
        width: 880
        height: 830

        TapArea {
            objectName: "avatarButton"
            x: 40
            y: 40
            width: 250
            height: 250

            AvatarFrame { anchors.fill: parent; pictureName: "Avatar" }
        }
        Label { objectName: "playerName"; x: 320; y: 50; width: 410; height: 120; size: Fonts.large; horizontalAlignment: Text.AlignLeft }
        TextField { id: nameField; objectName: "m_inputField"; x: 310; y: 50; width: 420; visible: false; placeholder: "New name"; focusWhenShown: true }
        RoundButton { objectName: "editNameButton"; x: 744; y: 56; width: 110; icon: nameField.visible ? Icons.check : Icons.pencil; tint: nameField.visible ? Colors.green : Colors.lilac }
        Label { x: 320; y: 184; text: "PLAYER ID"; size: 30; color: Colors.textFaint }
        Label { objectName: "userId"; x: 320; y: 224; width: 530; height: 56; size: Fonts.tiny; color: Colors.textSoft; horizontalAlignment: Text.AlignLeft }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 560 }
            width: 800
            spacing: 20

            Body { visible: !(google.visible && apple.visible); text: "An account keeps your progress safe, and lets you play for prizes with friends."; size: Fonts.small }
            Button { objectName: "FacebookLoginButton"; width: 800; height: 136; tint: Colors.blue }
            Button { id: google; objectName: "GoogleLoginButton"; width: 800; height: 136; tint: Colors.red }
            Button { id: apple; objectName: "AppleLoginButton"; width: 800; height: 136; tint: "#3a3550" }
        }
    }
    Column {
        anchors { left: account.right; leftMargin: 40; right: parent.right }
        spacing: 20

        Switch { text: "Music"; icon: Icons.music; toggleName: "musicToggle" }
        Switch { text: "Sound effects"; icon: Icons.sound; toggleName: "soundEffectsToggle" }
        Switch { text: "Notifications"; icon: Icons.envelope; toggleName: "notificationsToggle" }
        Switch { text: "Vibration"; icon: Icons.bolt; toggleName: "vibrateToggle" }
        Button { objectName: "language"; width: parent.width; radius: 36; icon: Icons.globe; size: Fonts.body }
    }
    ButtonRow {
        y: 870
        spacing: 30

        Button { objectName: "helpButton"; width: 586; height: 130; text: "HELP"; icon: Icons.question }
        Button { objectName: "feedbackButton"; width: 586; height: 130; text: "FEEDBACK"; icon: Icons.chat }
        Button { objectName: "termsButton"; width: 586; height: 130; text: "TERMS & PRIVACY"; icon: Icons.book; size: 48 }
    }
    Label { objectName: "version"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 } size: Fonts.tiny; color: Colors.textFaint }
}
