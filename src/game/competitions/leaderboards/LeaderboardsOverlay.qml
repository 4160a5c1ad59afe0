import QtQuick
import Kit

Page {
    title: "LEADERBOARDS"
    panelWidth: 1900

    Tabs {
        Tab { objectName: "m_mostChipsToggle"; width: 600; sprite: "coin"; text: "MOST COINS" }
        Tab { objectName: "m_biggestWinToggle"; width: 600; sprite: "star"; text: "BIGGEST WIN" }
    }
    Well {
        anchors { fill: parent; topMargin: 150 }

        ScrollList { objectName: "m_scroll"; anchors { fill: parent; margins: 28 } spacing: 12; emptyText: "The board cannot be shown right now." }
    }
}
