import QtQuick
import Kit

Dialog {
    z: Layers.prompt
    titleName: "m_txtTitle"

    DialogMessage { objectName: "m_txtMessage" }
    ButtonRow {
        Button { objectName: "m_btnNo" }
        PrimaryButton { objectName: "m_btnYes" }
    }
}
