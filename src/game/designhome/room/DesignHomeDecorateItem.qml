import QtQuick
import Kit

TapArea {
    property alias caption: caption.text

    width: 250
    height: 216

    Card { anchors.fill: parent }
    Picture { objectName: "m_furnitureImage"; anchors { fill: parent; margins: 8; bottomMargin: 44 } }
    Label { id: caption; x: 10; y: parent.height - 54; width: parent.width - 20; size: Fonts.tiny }
    Label { objectName: "m_amountText"; x: 16; y: 10; size: Fonts.tiny; color: Colors.gold }
    RoundButton { objectName: "m_btnInfo"; anchors { right: parent.right; top: parent.top; margins: 4 } width: 72; icon: Icons.info; tint: Colors.blue }
}
