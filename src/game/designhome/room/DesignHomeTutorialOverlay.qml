pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: screen

    property bool showsRoom: false

    // Lies over the editor's control that the player is to tap.
    component Highlight: TapArea {
        id: highlight

        // How far below the control the ring reaches, so that it can take in the control's caption.
        property real ringBelow: 14
        // Where a hand from above would cover what stands there, it points from the right.
        property bool handBeside: false

        visible: false

        Rectangle {
            anchors { fill: parent; margins: -14; bottomMargin: -highlight.ringBelow }
            radius: 60
            color: "transparent"
            border { width: 10; color: Colors.gold }

            Pulse on scale { running: highlight.visible }
        }
        Picture {
            objectName: "m_hand"
            x: highlight.handBeside ? highlight.width + 20 : (highlight.width - width) / 2
            y: highlight.handBeside ? (highlight.height - height) / 2 : -height
            width: 190
            height: 190
            sprite: highlight.handBeside ? "point_left" : "point_down"
        }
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
    // While the player is to tap a marker, the room is what matters: the speech lies over the footer instead.
    HostSpeech {
        objectName: "m_miniTextBox"
        anchors.horizontalCenter: parent.horizontalCenter
        y: marker.visible ? layout.footer.y + (layout.footer.height - height) / 2 : 250
        width: marker.visible ? layout.footerWidth : 1500
        height: 260
        textName: "m_miniDialog"
    }

    Highlight { objectName: "m_decorate"; x: (screen.width - width) / 2; y: layout.footer.y + 38; width: 430; height: 180 }
    Highlight {
        id: marker

        objectName: "m_marker"
        // The marker's caption hangs 86 below its middle.
        ringBelow: 50
        handBeside: true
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
