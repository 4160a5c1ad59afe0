import QtQuick

Item {
    id: cell

    // From 0 at the left end of the path to 1 at its right end.
    property real position: 0
    // 0 in the middle and 1 at either end.
    readonly property real distance: Math.abs(position - 0.5) * 2
    readonly property real sortOrder: 100 * (1 - distance)

    anchors.fill: parent

    StellonIconObject {
        objectName: "icon"
        x: (cell.width - width) / 2 + Math.sin((cell.position - 0.5) * 2.6) * 1280
        y: (cell.height - height) / 2
        scale: 1 - 0.62 * cell.distance
        opacity: Math.min(1, (1 - cell.distance) * 3.4)
        visible: cell.distance < 0.99
    }
}
