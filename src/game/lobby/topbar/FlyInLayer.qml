import QtQuick
import Kit

Item {
    anchors.fill: parent
    z: Layers.flyIn

    Item { objectName: "m_coinPool"; anchors.fill: parent }
    Item { objectName: "m_diamondPool"; anchors.fill: parent }
    Item { objectName: "m_entryPool"; anchors.fill: parent }
    FurnitureObject { objectName: "m_furnitureAnimation" }
}
