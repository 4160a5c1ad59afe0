import QtQuick
import Kit

Page {
    title: "COLLECTIONS"

    Body { id: hint; text: "Find all five items of a set in spins and briefcases, then claim its prize!"; size: Fonts.small }
    ScrollList {
        anchors { fill: parent; topMargin: hint.height + 16 }

        // The places of the rows, which code fills.
        Repeater { model: 10; Item { objectName: "collections"; width: parent ? parent.width : 0; height: 400 } }
    }
}
