import QtQuick
import Kit

Card {
    id: row

    property bool read: false

    width: 1600
    height: 260
    highlighted: !read

    Icon { x: 30; width: 110; height: parent.height; size: 84; text: row.read ? Icons.check : Icons.envelope; color: Colors.gold }
    Label { objectName: "m_titleUI"; x: 170; y: 24; width: 760; height: 70; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "m_dateUI"; x: 950; y: 24; width: 260; height: 70; size: Fonts.tiny; color: Colors.textFaint }
    Body { objectName: "m_messageUI"; x: 170; y: 100; width: 1040; height: 136; size: Fonts.small; horizontalAlignment: Text.AlignLeft }
    Button { objectName: "m_button"; x: 1250; y: 70; width: 310; height: 120; tint: row.read ? Colors.lilac : Colors.green }
}
