import QtQuick
import Kit

Overlay {
    z: Layers.popup - 1
    dimmed: true

    Fanfare {
        sprite: "headline_free_spins"
        headlineHeight: 420

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: width
            sprite: "big_star"

            Title { objectName: "m_countText"; anchors.centerIn: parent; width: 320; height: 300; size: 270; color: Colors.deep; shadowed: false }
        }
    }
}
