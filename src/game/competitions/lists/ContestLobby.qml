import QtQuick
import Kit

// The frame of the tournament and sweepstakes lobbies, between the top bar and its footer: a row of tabs over a body.
Item {
    property alias tabs: row.data
    default property alias body: area.data

    anchors { top: parent.top; bottom: parent.bottom; topMargin: Layers.topBarHeight + 30; bottomMargin: 230; horizontalCenter: parent.horizontalCenter }
    width: Math.min(parent.width - 100, 2400)

    children: [
        Item { id: area; anchors { fill: parent; topMargin: 146 } },
        Tabs { id: row; objectName: "m_headerGroup" }
    ]
}
