pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The course of one pay line, in small.
Rectangle {
    id: picture

    // The row on each reel, as five digits.
    property string rows: "11111"
    readonly property real cell: (width - 12) / 5

    height: cell * 3 + 12
    radius: 10
    color: Colors.well
    border { width: 2; color: Colors.lilac }

    Repeater {
        model: 5

        Rectangle {
            required property int index

            x: 6 + (index + 0.16) * picture.cell
            y: 6 + (Number(picture.rows[index]) + 0.16) * picture.cell
            width: picture.cell * 0.68
            height: width
            radius: width / 2
            color: Colors.gold
        }
    }
}
