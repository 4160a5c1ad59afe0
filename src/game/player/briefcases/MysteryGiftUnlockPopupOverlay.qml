import QtQuick
import Kit

Dialog {
    id: popup

    title: "MYSTERY GIFT"
    spacing: 30

    Tabs {
        Title { text: "Level"; color: Colors.text }
        Title { objectName: "m_level" }
    }
    TapArea {
        objectName: "m_collectButton"
        width: parent.width
        height: 740

        Item {
            width: parent.width
            height: 560

            Rays { width: 900 }
            Picture { anchors.fill: parent; sprite: "store/case_mystery"; Pulse on scale { running: popup.visible } }
            Sparkles { size: 100 }
        }
        Title { objectName: "m_messageText"; y: 600; width: parent.width; size: 104 }
    }
}
