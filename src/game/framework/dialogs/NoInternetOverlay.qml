import QtQuick
import Kit

Dialog {
    z: Layers.system
    titleName: "m_txtTitle"
    spacing: 44

    Picture { width: parent.width; height: 240; sprite: "offline" }
    DialogMessage { objectName: "m_txtMessage" }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay" } }
}
