pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: wheel

    required property int index
    readonly property int cellCount: 14
    readonly property real cellWidth: 320
    readonly property real cellHeight: 300
    readonly property real readyTime: 0.12 + index * 0.11
    // How far above its rest the strip stands, in world units.
    property real offset: 0
    property real dim: 0

    x: index * cellWidth
    y: -2 * cellHeight - offset * 100

    Repeater {
        model: wheel.cellCount

        SlotsCell {
            required property int index

            y: index * wheel.cellHeight
            // Bound to the wheel's own, and not through a property of each cell: as the blackout fades, that was twice
            // as many bindings to run in every frame.
            opacity: winning ? 1 : 1 - wheel.dim
        }
    }
}
