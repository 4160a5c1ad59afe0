import QtQuick

Item {
    anchors.fill: parent

    Item { objectName: "m_scatter"; anchors.fill: parent; visible: false }
    Item { objectName: "m_bonus"; anchors.fill: parent; visible: false }
    Item { objectName: "m_wild"; anchors.fill: parent; visible: false }
    Item { objectName: "m_giftCard"; anchors.fill: parent; visible: false }
    Item { objectName: "m_shoutOut"; anchors.fill: parent; visible: false }
}
