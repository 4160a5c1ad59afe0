import QtQuick

// A small window that grows with the column it holds. `titleName` and `closeName` name its heading and its cross.
Overlay {
    id: dialog

    default property alias rows: column.data
    property alias title: ribbon.text
    property alias titleName: ribbon.textName
    property string closeName
    property alias panelWidth: panel.width
    property alias spacing: column.spacing

    z: Layers.popup
    dimmed: true

    contents: Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 1360
        height: column.height + 230

        PopIn on scale { running: dialog.visible }

        Column { id: column; x: 90; y: 150; width: parent.width - 180; spacing: 56 }
        Ribbon { id: ribbon; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
        CloseButton { objectName: dialog.closeName; visible: dialog.closeName }
    }
}
