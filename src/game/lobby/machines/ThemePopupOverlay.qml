import QtQuick
import Kit

Dialog {
    id: popup

    property bool downloaded: false

    title: downloaded ? "READY TO PLAY!" : "NEW MACHINE!"
    closeName: "m_btnClose"
    panelWidth: 1240
    spacing: 30

    Picture {
        objectName: "m_themeImage"
        width: parent.width
        height: 640

        Rays {}
        Sparkles { size: 120 }
    }
    ButtonRow {
        PrimaryButton {
            objectName: "m_Download"
            width: 640
            visible: popup.downloaded
            text: popup.downloaded ? "PLAY" : "DOWNLOAD"
            icon: popup.downloaded ? Icons.play : Icons.download
        }
    }
}
