import QtQuick
import Kit

Dialog {
    z: Layers.system
    titleName: "m_txtTitle"
    closeName: "m_btnClose"

    Picture { width: parent.width; height: 240; sprite: "lobby_inbox" }
    DialogMessage { objectName: "m_txtMessage" }
    Column { objectName: "m_buttons"; width: parent.width; spacing: 20 }
    StandInNote {}
}
