import QtQuick
import Kit

Dialog {
    id: sheet

    property bool loading: true

    z: Layers.system
    title: "WEB PAGE"
    closeName: "m_btnClose"
    panelWidth: 1600
    spacing: 44

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: sheet.loading }
    Body { objectName: "m_heading"; visible: !sheet.loading; size: 80; color: Colors.gold; font.weight: Font.ExtraBold; maximumLineCount: 2 }
    Body { objectName: "m_text"; visible: !sheet.loading; color: Colors.text; maximumLineCount: 7 }
    ButtonRow { objectName: "m_buttons" }
    StandInNote {}
}
