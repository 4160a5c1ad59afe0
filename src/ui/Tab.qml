import QtQuick

// One of `Tabs`. Code decides which is selected.
Button {
    property bool selected: false

    width: 380
    height: 124
    radius: 36
    tint: selected ? Colors.pink : Colors.violet
}
