import QtQuick
import Kit

Dialog {
    title: "SIGN IN"
    closeName: "m_btnClose"
    panelWidth: 1640

    Row {
        spacing: 60

        Item {
            width: 600
            height: 760

            Item {
                width: 600
                height: 480

                Rays { width: 720 }
                Picture { anchors.centerIn: parent; width: 420; height: 420; sprite: "coins"; visible: !stellon.visible }
                Picture { id: stellon; objectName: "themeImage"; anchors.fill: parent; visible: false }
                Sparkles {}
            }
            Well {
                y: 510
                width: parent.width
                height: 250

                Label { objectName: "loginRewardText"; anchors { fill: parent; margins: 16 } size: 52; color: Colors.gold }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 800
            spacing: 36

            DialogMessage { objectName: "loginPromptText"; bottomPadding: 24 }
            Button { objectName: "facebookLoginButton"; width: 800; text: "Sign in with Facebook"; tint: Colors.blue }
            Button { objectName: "googleLoginButton"; width: 800; text: "Sign in with Google"; tint: Colors.red }
            Button { objectName: "appleLoginButton"; width: 800; text: "Sign in with Apple"; tint: "#3a3550" }
        }
    }
}
