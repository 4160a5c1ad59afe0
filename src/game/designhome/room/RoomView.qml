pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A room, back to front, on 2000 x 1000 of its own units.
Item {
    id: room

    property bool tappable: false
    readonly property real unit: width / 2000

    component Part: Picture {
        required property rect area

        x: area.x * room.unit
        y: area.y * room.unit
        width: area.width * room.unit
        height: area.height * room.unit
        fillMode: Image.Stretch
    }
    component Piece: Part {
        id: piece

        signal clicked

        visible: false

        MouseArea { anchors.fill: parent; visible: room.tappable; onClicked: piece.clicked() }
    }

    height: width / 2

    Part { area: Qt.rect(0, 0, 2000, 800); sprite: "room/walls.jpg" }
    Piece { objectName: "Wallpaper"; area: Qt.rect(0, 0, 2000, 800) }
    Part { area: Qt.rect(0, 660, 2000, 340); sprite: "room/floor" }
    Piece { objectName: "Tiles"; area: Qt.rect(0, 660, 2000, 340) }
    Part { area: Qt.rect(330, 130, 320, 380); sprite: "room/window" }
    Piece { objectName: "Curtain"; area: Qt.rect(260, 95, 460, 520) }
    Piece { objectName: "Painting"; area: Qt.rect(820, 225, 360, 210) }
    Piece { objectName: "Clock"; area: Qt.rect(1440, 140, 180, 180) }
    Piece { objectName: "Fireplace"; area: Qt.rect(1330, 335, 400, 360) }
    Piece { objectName: "Carpet"; area: Qt.rect(480, 765, 1040, 220) }
    Piece { objectName: "Sofa"; area: Qt.rect(690, 460, 620, 310) }
    Piece { objectName: "Lamp"; area: Qt.rect(1690, 400, 220, 460) }
    Piece { objectName: "Chair"; area: Qt.rect(220, 585, 300, 330) }
    Piece { objectName: "Table"; area: Qt.rect(800, 780, 400, 160) }
    Piece { objectName: "Vase"; area: Qt.rect(930, 660, 140, 170) }
    Piece { objectName: "Chandelier"; area: Qt.rect(830, 0, 340, 200) }
}
