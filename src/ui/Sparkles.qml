pragma ComponentBehavior: Bound
import QtQuick
import Engine

// Stars that twinkle over its parent. They are flat pictures, since they are scaled in every frame.
Item {
    id: sparkles

    property int count: 8
    property real size: 80
    // Repaints all the stars' square in each frame, as one rectangle: worth it where what lies under them changes
    // anyway, or where many sets of them twinkle at once, since the software renderer follows each rectangle that
    // changes through every item of the scene.
    property bool asOne: false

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
    RepaintArea {
        x: -sparkles.size * 0.55
        y: x
        width: sparkles.width - 2 * x
        height: sparkles.height - 2 * y
        z: 1
        active: sparkles.asOne && sparkles.visible && sparkles.count > 0
    }
}
