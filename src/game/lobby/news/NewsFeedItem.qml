import QtQuick
import Kit

Card {
    width: parent ? parent.width : 0
    height: Math.max(picture.visible ? picture.height : 0, words.height) + 64

    Item {
        id: picture
        objectName: "m_image_messageholder"
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        width: 700
        height: 350
        visible: false

        Picture { objectName: "m_image_message"; anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectCrop }
        Rectangle { anchors.fill: parent; radius: 22; color: "transparent"; border { width: 9; color: Colors.gold } }
    }
    Column {
        id: words
        x: picture.visible ? 772 : 40
        y: 32
        width: parent.width - x - 36
        spacing: 18

        Item {
            width: parent.width
            height: 84

            Picture { objectName: "m_image_url"; width: 84; height: 84; sprite: "app_icon" }
            Label { objectName: "m_from"; x: 104; width: parent.width - 560; height: 84; size: Fonts.small; color: Colors.gold; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "m_sent"; anchors.right: parent.right; height: 84; size: Fonts.tiny; color: Colors.textFaint; shadowed: false }
        }
        Body { objectName: "m_message"; size: 48; color: Colors.text; horizontalAlignment: Text.AlignLeft; fontSizeMode: Text.FixedSize }
        PrimaryButton { objectName: "m_button"; anchors.right: parent.right; width: 460; height: 116 }
    }
}
