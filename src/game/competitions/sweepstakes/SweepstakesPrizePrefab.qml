import QtQuick
import Kit

Card {
    id: card

    property bool instant: false
    property bool global: false

    width: parent.width
    height: 200
    tint: global ? "#8a1f86" : Colors.violet

    SweepIcon { objectName: "icon"; x: 28; y: 30; width: 140 }
    Label { objectName: "prizeText"; x: 196; y: 22; width: parent.width - 560; height: 90; size: 64; color: Colors.gold; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "prizeType"; x: 196; y: 112; width: parent.width - 560; height: 60; size: Fonts.small; color: Colors.textSoft; horizontalAlignment: Text.AlignLeft }
    Column {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        spacing: 10

        Fact { width: 320; height: 76; icon: Icons.clock; textName: "endsText" }
        Fact { width: 320; height: 76; visible: !card.instant; icon: Icons.ticket; textName: "entriesText" }
    }
}
