import QtQuick
import Kit

Page {
    title: "CHIP GIFTS"
    panelWidth: 1900

    Tabs {
        Tab { objectName: "m_sendTog"; text: "SEND"; selected: true }
        Tab { objectName: "m_receiveTog"; text: "RECEIVE" }
    }
    ScrollList { objectName: "sendTab"; anchors { fill: parent; topMargin: 150 } lanes: 2; spacing: 12 }
    ScrollList { objectName: "receiveTab"; anchors { fill: parent; topMargin: 150 } visible: false; spacing: 12; emptyText: "Nobody has sent you chips yet." }
}
