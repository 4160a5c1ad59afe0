import QtQuick
import Kit

Item {
    Panel {
        property real slide: 0

        objectName: "ThemeDrawer"
        x: (slide - 1) * width
        y: 420
        width: 420
        height: 640
        visible: false

        Column {
            anchors.centerIn: parent
            spacing: 20

            Tab { objectName: "m_toggle"; width: 350; text: "HOT" }
            Tab { objectName: "m_toggle"; width: 350; text: "VIDEO" }
            Tab { objectName: "m_toggle"; width: 350; text: "CLASSIC" }
            Tab { objectName: "m_toggle"; width: 350; text: "FAVORITES" }
        }
        RoundButton { objectName: "drawerArrow"; anchors { left: parent.right; verticalCenter: parent.verticalCenter } icon: Icons.right }
    }
}
