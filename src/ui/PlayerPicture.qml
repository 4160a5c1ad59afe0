import QtQuick

// A player's picture in a gold frame. `pictureName` names the image that code fills.
Well {
    property alias pictureName: picture.objectName
    property alias sprite: picture.sprite

    width: 140
    height: width
    radius: width * 0.2

    Picture { id: picture; anchors { fill: parent; margins: parent.width * 0.05 } sprite: "social_stranger" }
    Rectangle { anchors.fill: parent; radius: parent.radius; color: "transparent"; border { width: parent.width * 0.055; color: Colors.gold } }
}
