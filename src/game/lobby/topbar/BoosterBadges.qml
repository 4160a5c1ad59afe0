import QtQuick
import Kit

// The badges of the boosters that run, under the top bar's counters. The top bar makes them when one is first shown.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 14

    component BoosterBadge: Card {
        property alias text: kind.text
        property alias textName: countdown.objectName

        width: 250
        height: 52
        radius: 26
        visible: false

        Label { id: kind; x: 14; width: 106; height: 52; size: 30; color: Colors.goldLight }
        Label { id: countdown; x: 122; width: 116; height: 52; size: 32 }
    }

    BoosterBadge { objectName: "m_expBooster"; text: "2x XP"; textName: "m_experienceText"; tint: Colors.pink }
    BoosterBadge { objectName: "m_dropBooster"; text: "DROPS"; textName: "m_dropText"; tint: Qt.darker(Colors.green) }
    BoosterBadge { objectName: "m_diamondBooster"; text: "GEMS"; textName: "m_diamondText"; tint: Colors.blue }
}
