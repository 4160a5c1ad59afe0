import QtQuick
import Kit

Dialog {
    z: Layers.prompt
    titleName: "m_txtTitle"
    title: "NOTICE"

    DialogMessage { objectName: "m_txtMessage" }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay"; text: "OKAY" } }
}
