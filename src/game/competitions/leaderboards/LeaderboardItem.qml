import QtQuick
import Kit

Card {
    id: row

    property int rank: 4
    readonly property bool hasMedal: rank <= 3

    width: parent.width
    height: 146
    tint: hasMedal ? ["#b87a0a", "#6f7694", "#96502a"][rank - 1] : Colors.violet

    Title { objectName: "m_rankText"; x: 16; width: 170; height: parent.height - 10; size: Fonts.large; color: row.hasMedal ? Colors.text : Colors.gold }
    PlayerPicture { x: 196; y: 13; width: 120; pictureName: "m_avatarImage" }
    Label { objectName: "m_nameText"; x: 346; width: parent.width - 1000; height: parent.height; horizontalAlignment: Text.AlignLeft; maximumLineCount: 1 }
    Well {
        x: parent.width - 630
        y: 23
        width: 604
        height: 100

        Picture { x: 12; y: 10; width: 80; height: 80; sprite: "coin" }
        Label { objectName: "m_valueText"; anchors { fill: parent; leftMargin: 104; rightMargin: 34 } color: Colors.gold; horizontalAlignment: Text.AlignRight }
    }
}
