import QtQuick
import Kit

Card {
    width: 536
    height: parent.height

    Column {
        x: 22
        y: 24
        width: parent.width - 44
        spacing: 12

        Picture { objectName: "stelImage"; width: parent.width; height: parent.parent.height - 480; Glow { width: 600; height: 520 } }
        Label { width: parent.width; text: "TOP PRIZE"; size: Fonts.tiny; color: Colors.textSoft }
        Label { objectName: "prizeText"; width: parent.width; height: 116; size: 64; color: Colors.gold; wrapMode: Text.Wrap }
        Row {
            spacing: 12

            Fact { width: 290; icon: Icons.clock; textName: "endsText" }
            // Room for five digits of entrants.
            Fact { width: 190; icon: Icons.users; textName: "entrantsText" }
        }
    }
    PrimaryButton { objectName: "joinButton"; x: 36; y: parent.height - 156; width: parent.width - 72; height: 132; text: "JOIN" }
}
