import QtQuick
import Kit

Page {
    title: "COLLECTIONS"

    Body { id: hint; text: "Find all five items of a set in spins and briefcases, then claim its prize!"; size: Fonts.small }
    ScrollList {
        anchors { fill: parent; topMargin: hint.height + 16 }

        Repeater { model: 10; CollectionItemHandler { objectName: "collections" } }
    }
}
