import QtQuick
import Kit

// A sweep in a lobby's list. The last 560 units of its width are left free.
Card {
    id: card

    property bool instant: false

    width: parent.width
    height: 230

    Picture { objectName: "stelImage"; x: 20; y: 15; width: 200; height: 200 }
    Label { objectName: "prizeText"; x: 250; y: 20; width: parent.width - 960; height: 94; size: Fonts.large; color: Colors.gold; horizontalAlignment: Text.AlignLeft }
    Row {
        x: 250
        y: 122
        spacing: 20

        Fact { icon: Icons.clock; textName: "endsText" }
        Fact { width: 280; visible: !card.instant; icon: Icons.ticket; textName: "entriesText" }
        Picture { objectName: "contestImage"; y: -8; width: 100; height: 100; visible: !card.instant }
    }
    SweepIcon { objectName: "icon"; x: parent.width - 700; y: 50; width: 130 }
}
