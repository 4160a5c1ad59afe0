import QtQuick
import Kit

Dialog {
    title: "PLAY WITH FRIENDS"
    spacing: 40

    Picture {
        id: casinoHost
        width: parent.width
        height: 420
        sprite: "stellons/house"

        Rays { width: 700 }
        PopIn { objectName: "FB_Login"; target: casinoHost; property: "scale"; from: 0.2; duration: 700 }
    }
    DialogMessage { text: "Log in to keep your progress safe and to swap gifts with your friends." }
    ButtonRow {
        Button { objectName: "guestbtn"; text: "NOT NOW" }
        Button { objectName: "fbbtn"; width: 560; text: "FACEBOOK"; tint: Colors.blue }
    }
}
