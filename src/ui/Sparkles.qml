pragma ComponentBehavior: Bound
import QtQuick

// Stars that twinkle over its parent. They are flat pictures, since they are scaled in every frame.
Item {
    id: sparkles

    property int count: 8
    property real size: 80

    anchors.fill: parent

    Repeater {
        model: sparkles.count

        FlatPicture {
            id: star

            required property int index

            x: (index * 0.618 + 0.13) % 1 * sparkles.width - width / 2
            y: (index * 0.414 + 0.27) % 1 * sparkles.height - height / 2
            width: sparkles.size * (0.6 + index % 3 * 0.25)
            height: width
            sprite: "sparkle"

            SequentialAnimation on scale {
                loops: Animation.Infinite
                running: sparkles.visible

                PropertyAction { value: 0 }
                PauseAnimation { duration: 100 + star.index * 377 % 1500 }
                NumberAnimation { to: 1; duration: 380; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 520; easing.type: Easing.InQuad }
            }
        }
    }
}
