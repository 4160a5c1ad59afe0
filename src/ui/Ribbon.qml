import QtQuick

// The plate that carries a heading across the top edge of a panel.
Panel {
    id: ribbon

    property alias text: heading.text
    property alias textName: heading.objectName

    width: 980
    height: 170
    radius: height / 2
    frame: 10
    tint: Colors.pink

    Title {
        id: heading
        anchors { fill: parent; leftMargin: 70; rightMargin: 70; topMargin: 14; bottomMargin: 22 }
        color: Colors.text
        size: ribbon.height * 0.5
    }
}
