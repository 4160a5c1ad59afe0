import QtQuick
import Kit

// The player's picture in a gold frame.
Rectangle {
    id: frame

    property alias pictureName: picture.objectName

    radius: width * 0.2
    color: Colors.lilac

    Picture { id: picture; anchors { fill: parent; margins: frame.width * 0.065 } sprite: "cute01"; fillMode: Image.PreserveAspectCrop }
    Rectangle { anchors.fill: parent; radius: frame.radius; color: "transparent"; border { width: frame.width * 0.07; color: Colors.gold } }
}
