import QtQuick
import Kit

Item {
    anchors.fill: parent

    Badge { objectName: "m_notifObj"; visible: false }
}
