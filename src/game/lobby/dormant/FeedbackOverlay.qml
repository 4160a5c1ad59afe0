import QtQuick
import Kit

Dialog {
    title: "FEEDBACK"
    closeName: "m_btnClose"

    TextField { objectName: "m_txtMessage"; width: parent.width; height: 420; multiline: true; placeholder: "Tell us what you think" }
    ButtonRow { PrimaryButton { objectName: "m_btnSend"; text: "SEND"; icon: Icons.envelope } }
}
