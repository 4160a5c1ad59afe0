import QtQuick
import Kit

TapArea {
    id: tile

    property alias source: art.source
    readonly property int lineCount: 100
    readonly property int startingBet: 0

    // Darkens the picture inside its frame. Most tiles never show their shades, so a plate is made when it first shows.
    component Shade: Item {
        x: 18
        y: 16
        width: 524
        height: 448
        visible: false

        Rare { anchors.fill: parent; sourceComponent: Rectangle { radius: 44; color: "#a00a021c" } }
    }
    component Tag: Card {
        property alias text: caption.text

        x: 62
        y: 110
        width: 400
        height: 100
        rotation: -6
        tint: Colors.pink

        Label { id: caption; anchors { fill: parent; margins: 14 } size: 52 }
    }
    // What few tiles ever show is made only then.
    component Rare: Loader { active: false; onVisibleChanged: active = active || visible }

    width: 560
    height: 490

    Picture { id: art; anchors.fill: parent }
    Shade {
        objectName: "m_lockImage"

        Picture { x: 40; y: 56; width: 160; height: 160; sprite: "lobby_lock" }
        Label { objectName: "m_requiredLevelText"; x: 196; y: 66; width: 300; height: 150; size: 52; color: Colors.gold; font.weight: Font.ExtraBold }
    }
    Card {
        objectName: "m_dlImage"
        x: 440
        y: 6
        width: 112
        height: 112
        radius: 56
        visible: false
        tint: Colors.green
        border { width: 6; color: Colors.text }

        Icon { anchors.fill: parent; text: Icons.download; size: 58 }
    }
    Shade {
        objectName: "m_DLlockImage"

        // After a failed download the tile can be tapped again.
        Title { objectName: "m_progressText"; y: 60; width: parent.width; height: 110; size: 82; visible: !tile.interactable; color: Colors.text }
        ProgressBar { objectName: "m_downloadBar"; x: 52; y: 180; width: 420; visible: !tile.interactable }
        Rare { visible: tile.interactable; sourceComponent: Tag { text: "TAP TO RETRY"; tint: Colors.red } }
    }
    Shade { objectName: "comingSoonTag"; Rare { sourceComponent: Tag { text: "COMING SOON" } } }
    Shade { objectName: "nextUpdateTag"; Rare { sourceComponent: Tag { text: "NEXT UPDATE" } } }
    Picture {
        id: heart
        objectName: "favoriteAnimation"
        x: 4
        width: 130
        height: 130
        visible: false
        sprite: "lobby_favorites"

        PopIn on scale { from: 0; running: heart.visible }
    }
    Picture { id: flash; anchors.fill: parent; opacity: 0; visible: opacity > 0; sprite: "glow_white"; scale: 1.5 }
    NumberAnimation { objectName: "Unlock"; target: flash; property: "opacity"; from: 1; to: 0; duration: 1400; easing.type: Easing.InQuad }
}
