import QtQuick
import Kit

Dialog {
    id: sheet

    property bool sent: false
    property bool failed: false

    z: Layers.system
    title: "CONTACT US"
    closeName: "m_btnClose"
    panelWidth: 1560
    spacing: 40

    Label { objectName: "m_txtSubject"; width: parent.width; color: Colors.gold }
    TextField { objectName: "m_message"; visible: !sheet.sent; width: parent.width; height: 440; multiline: true; placeholder: "How can we help?" }
    DialogMessage {
        visible: sheet.sent || sheet.failed
        text: sheet.sent ? "Thank you! Your message was saved in the game's data folder." : "Your message could not be saved."
    }
    ButtonRow {
        PrimaryButton { objectName: "m_btnSend"; visible: !sheet.sent; interactable: false; text: "SEND" }
        PrimaryButton { objectName: "m_btnDone"; visible: sheet.sent; text: "DONE" }
    }
    StandInNote {}
}
