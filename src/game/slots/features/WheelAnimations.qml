import QtQuick

Item {
    width: 320
    height: 900

    Item { objectName: "m_scatter"; anchors.fill: parent }
    Item { objectName: "m_bonus"; anchors.fill: parent }
    Item { objectName: "m_puro"; anchors.fill: parent }
}
