import QtQuick
import Kit

Dialog {
    z: Layers.system
    title: "INVITATION"

    Picture { width: parent.width; height: 300; sprite: "logo" }
    DialogMessage { text: "\u201cCome and spin with me in Stellon Slots! We can send each other free coins every day.\u201d" }
    ButtonRow {
        Button { objectName: "m_btnCancel"; text: "CANCEL" }
        PrimaryButton { objectName: "m_btnSend"; text: "SEND" }
    }
    StandInNote {}
}
