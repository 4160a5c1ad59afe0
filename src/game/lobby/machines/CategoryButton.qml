import QtQuick
import Kit

TapArea {
    id: button

    property alias title: heading.text
    property color tint
    property bool locked: false

    component Bet: Well {
        property alias caption: caption.text
        property alias textName: amount.objectName

        width: parent.width
        height: 84

        Label { id: caption; x: 28; height: parent.height; size: Fonts.tiny; color: Colors.textSoft; fontSizeMode: Text.FixedSize }
        Label { id: amount; x: 130; width: parent.width - 160; height: parent.height; size: 54; color: Colors.gold; horizontalAlignment: Text.AlignRight }
    }

    objectName: "m_catbutton"
    width: 580
    height: 950

    Card { anchors.fill: parent; radius: 48; tint: button.locked ? Qt.darker(button.tint, 1.8) : button.tint; highlighted: !button.locked }
    Label { id: heading; x: 30; y: 22; width: parent.width - 60; height: 96; size: 68; font.weight: Font.ExtraBold }
    Picture {
        objectName: "m_icon"
        x: 40
        y: 120
        width: 500
        height: 438

        Label { objectName: "m_jackpotIndicator"; y: 16; width: parent.width; height: 70; color: Colors.gold }
        Picture { x: 175; y: 16; width: 150; height: 150; visible: button.locked; sprite: "lobby_lock" }
        Row {
            objectName: "m_levelObj"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 156
            spacing: 18

            Label { height: 90; text: "LEVEL"; size: 64; fontSizeMode: Text.FixedSize }
            Amount { objectName: "m_levelText"; sprite: "star" }
        }
        Column {
            objectName: "m_DLLock"
            anchors.centerIn: parent

            Title { objectName: "m_progressText"; width: 400; height: 110; size: 82; color: Colors.text }
            ProgressBar { objectName: "m_DLProgressBar"; width: 400 }
        }
    }
    Column {
        objectName: "objectToDisable"
        x: 44
        y: 574
        width: parent.width - 88
        spacing: 14

        Bet { caption: "MIN"; textName: "m_minValue" }
        Bet { caption: "MAX"; textName: "m_maxValue" }
    }
    Picture { objectName: "tournamentObjects"; y: 574; width: parent.width; height: 180; sprite: "lobby_trophy" }
    Card {
        x: 44
        y: 784
        width: parent.width - 88
        height: 130
        radius: 52
        tint: button.locked ? Colors.blue : Colors.green

        Label { anchors.fill: parent; visible: !price.visible; text: button.locked ? "LOCKED" : "PLAY"; size: 68; font.weight: Font.ExtraBold }
        Row {
            id: price
            objectName: "m_diamondObj"
            anchors.centerIn: parent
            spacing: 14

            Label { height: 75; text: "UNLOCK"; size: 48; fontSizeMode: Text.FixedSize }
            Amount { objectName: "m_diamondText"; sprite: "diamond"; size: 60; color: Colors.text }
        }
    }
    Sparkles { objectName: "m_unlockAnimation"; count: 16; size: 150 }
}
