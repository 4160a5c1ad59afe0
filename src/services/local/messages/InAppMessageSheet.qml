import QtQuick
import Kit

Dialog {
    z: Layers.system
    titleName: "m_txtTitle"
    closeName: "m_btnClose"

    Picture { width: parent.width; height: 240; sprite: "lobby_inbox" }
    // A long message gives way to the buttons, so that the heading and the cross stay on the screen.
    DialogMessage { objectName: "m_txtMessage"; height: Math.min(implicitHeight, 660 - buttons.height) }
    Column { id: buttons; objectName: "m_buttons"; width: parent.width; spacing: 20 }
    StandInNote {}
}
