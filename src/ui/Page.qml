import QtQuick

// A large window with a heading and a cross. What it holds is laid out in the panel, clear of both.
Overlay {
    id: page

    default property alias body: area.data
    property alias title: ribbon.text
    property alias titleName: ribbon.textName
    property string closeName: "m_btnClose"
    property real panelWidth: Math.min(width - 110, 2300)
    property alias panelHeight: panel.height

    dimmed: true

    contents: Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 36 }
        width: page.panelWidth
        height: 1330

        PopIn on scale { from: 0.92; running: page.visible }

        Item { id: area; anchors { fill: parent; margins: 56; topMargin: 120 } }
        Ribbon { id: ribbon; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
        CloseButton { objectName: page.closeName; visible: page.closeName }
    }
}
