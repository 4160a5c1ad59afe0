import QtQuick
import Kit

Dialog {
    title: "BUY AVATAR"

    Picture { objectName: "m_avatar"; width: parent.width; height: 320 }
    DialogMessage { objectName: "m_price" }
    ButtonRow {
        Button { objectName: "m_btnCancel"; text: "CANCEL" }
        PrimaryButton { objectName: "m_btnBuy"; text: "BUY" }
    }
}
