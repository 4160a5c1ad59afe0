pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: screen

    property bool showsRoom: false

    // Lies over the editor's control that the player is to tap.
    component Highlight: TapArea {
        id: highlight

        visible: false

        Rectangle {
            anchors { fill: parent; margins: -14 }
            radius: 60
            color: "transparent"
            border { width: 10; color: Colors.gold }

            Pulse on scale { running: highlight.visible }
        }
        Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } width: 190; height: 190; sprite: "point_down" }
    }

    z: Layers.tutorial

    Backdrop {
        visible: !screen.showsRoom

        Title { anchors { centerIn: parent; verticalCenterOffset: -220 } text: "Vozida Reda"; size: 260; font.family: Fonts.script; Glow { tone: "violet" } }
        Sparkles {}
    }
    RoomLayout { id: layout }
    TapArea { objectName: "m_tapAnywhere"; anchors.fill: parent }
    HostSpeech {
        objectName: "m_textBox"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        width: layout.footerWidth
        textName: "m_dialog"
        hint: "Tap to continue"
    }
    HostSpeech { objectName: "m_miniTextBox"; anchors.horizontalCenter: parent.horizontalCenter; y: 250; width: 1500; height: 260; textName: "m_miniDialog" }

    Highlight { objectName: "m_decorate"; x: (screen.width - width) / 2; y: layout.footer.y + 38; width: 430; height: 180 }
    Highlight {
        objectName: "m_marker"
        x: layout.room.x + layout.sofaMarker.x * layout.room.width - 56
        y: layout.room.y + layout.sofaMarker.y * layout.room.height - 56
        width: 112
        height: 112
    }
    Highlight {
        objectName: "m_sofa"
        x: layout.footer.x + 190
        y: layout.footer.y + 20
        width: 250
        height: 216

        Picture { objectName: "m_sofaTutorial"; anchors { fill: parent; margins: 8; bottomMargin: 44 } }
    }
    Highlight { objectName: "m_submit"; x: layout.footer.x + layout.footer.width - 400; y: layout.footer.y + 43; width: 364; height: 170 }
}
