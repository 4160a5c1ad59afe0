import QtQuick
import Kit

Page {
    title: "INVITE FRIENDS"
    closeName: ""
    panelWidth: 1900

    ScrollList { objectName: "inviteContainer"; anchors { fill: parent; bottomMargin: 170 } lanes: 2; spacing: 12 }
    ButtonRow { anchors.bottom: parent.bottom; PrimaryButton { objectName: "m_btnInviteAll"; text: "INVITE ALL" } }
}
