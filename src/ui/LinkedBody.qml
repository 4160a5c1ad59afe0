import QtQuick

// Running text whose markup has links.
Body {
    id: body

    signal linkTapped(string id)

    linkColor: Colors.gold

    MouseArea {
        anchors.fill: parent
        onClicked: mouse => body.linkTapped(body.linkAt(mouse.x, mouse.y))
    }
}
