import QtQuick
import Kit

Panel {
    // From the middle of the machine, in world units.
    property real position

    x: (parent.width - width) / 2 + position * 100
    y: (parent.height - height) / 2
    width: 136
    height: 170
    radius: 44
    frame: 8
    tint: Colors.pink

    Picture { objectName: "m_sprite"; anchors.fill: parent }
    Label { objectName: "m_textMesh"; x: 14; y: 20; width: 108; height: 84; size: Fonts.large; font.weight: Font.ExtraBold }
    Label { x: 14; y: 98; width: 108; height: 44; text: "LINES"; size: 32; color: Colors.goldLight }
}
