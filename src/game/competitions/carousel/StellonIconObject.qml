import QtQuick
import Kit

TapArea {
    id: icon

    property real invitation: 1

    width: 640
    height: 820

    Panel {
        objectName: "graphics"
        anchors.fill: parent

        Picture { objectName: "image"; x: 40; y: 36 + (1 - icon.invitation) * 30; width: 560; height: 560 }
        Title { objectName: "nameText"; x: 40; y: 596 + (1 - icon.invitation) * 50; width: 560; height: 110; size: 80 }
        Label { y: 710; width: parent.width; text: "TAP TO SEE PRIZES"; size: Fonts.small; color: Colors.cyan; opacity: icon.invitation; scale: icon.invitation }
    }
}
