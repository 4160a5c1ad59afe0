import QtQuick
import Kit

// The designer, and what she says.
Panel {
    id: box

    property alias textName: speech.objectName
    property string hint

    width: 1800
    height: 360

    Picture { x: 10; anchors.bottom: parent.bottom; anchors.bottomMargin: 4; width: box.height * 1.25; height: width; sprite: "designer"; objectName: "m_stel" }
    Label { id: name; x: box.height * 1.3; y: 26; text: "VIVI"; size: Fonts.small; color: Colors.gold }
    Label { anchors { right: parent.right; rightMargin: 60 } y: 26; text: box.hint; size: Fonts.tiny; color: Colors.textSoft }
    Body {
        id: speech
        x: name.x
        y: 80
        width: box.width - x - 60
        height: box.height - 110
        color: Colors.text
        horizontalAlignment: Text.AlignLeft
    }
}
