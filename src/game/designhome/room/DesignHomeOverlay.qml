// A Loader of Qt 6.4 cannot make a bound component, so the parts that loaders make here reach the others unqualified.
// qmllint disable unqualified
import QtQuick
import Kit

Overlay {
    id: screen

    property bool decorating: false
    // Set while the tutorial points down at DECORATE, whose hand would cover the caption in the middle.
    property bool decorateLit: false

    // A marker's button is made when the marker first shows while decorating: the other modes show none, though each
    // shows for a moment as the room is set up, and hidden ones cost as much to make as those that show.
    component Marker: Item {
        id: marker

        required property string piece
        required property point at
        property bool selected: false
        readonly property bool interactable: true
        readonly property bool shows: visible && screen.decorating

        signal clicked

        objectName: "node" + piece
        x: at.x * layout.room.width - width / 2
        y: at.y * layout.room.height - height / 2
        width: 92
        height: width
        visible: false

        onShowsChanged: if (shows) face.active = true

        Loader {
            id: face
            active: false
            sourceComponent: RoundButton {
                width: marker.width
                icon: Icons.plus
                tint: marker.selected ? Colors.green : Colors.pink

                onClicked: marker.clicked()

                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -6 }
                    width: name.width + 28
                    height: 46
                    radius: 23
                    color: Colors.scrim

                    Label { id: name; anchors.centerIn: parent; text: marker.piece; size: 32; shadowed: false }
                }
            }
        }
    }
    component Footer: Panel { anchors.fill: parent; radius: 48; frame: 8; visible: false }
    component Strip: ScrollList { objectName: "m_strip"; x: 190; y: 20; height: 216; horizontal: true }
    component Back: RoundButton { objectName: "m_btnBack"; x: 34; anchors.verticalCenter: parent.verticalCenter; icon: Icons.back }
    component Share: Button { objectName: "shareBtn"; width: 340; icon: Icons.camera; text: "SHARE"; size: 50; tint: Colors.blue }

    z: Layers.hud + 5

    Backdrop {}
    RoomLayout { id: layout }
    Item {
        x: layout.room.x
        y: layout.room.y
        width: layout.room.width
        height: layout.room.height

        Panel { anchors { fill: parent; margins: -14 } radius: 20 }
        RoomView { objectName: "roomScreen"; width: parent.width; tappable: screen.decorating }
        Picture { objectName: "watermark"; anchors { right: parent.right; bottom: parent.bottom } width: 400; height: 240; visible: false; sprite: "logo" }

        Marker { piece: "Chandelier"; at: Qt.point(0.5, 0.09) }
        Marker { piece: "Painting"; at: Qt.point(0.5, 0.31) }
        Marker { piece: "Wallpaper"; at: Qt.point(0.06, 0.3) }
        Marker { piece: "Curtain"; at: Qt.point(0.245, 0.28) }
        Marker { piece: "Clock"; at: Qt.point(0.765, 0.21) }
        Marker { piece: "Fireplace"; at: Qt.point(0.765, 0.53) }
        Marker { piece: "Sofa"; at: layout.sofaMarker }
        Marker { piece: "Lamp"; at: Qt.point(0.9, 0.62) }
        Marker { piece: "Chair"; at: Qt.point(0.185, 0.74) }
        Marker { piece: "Vase"; at: Qt.point(0.565, 0.72) }
        Marker { piece: "Table"; at: Qt.point(0.48, 0.85) }
        Marker { piece: "Carpet"; at: Qt.point(0.33, 0.88) }
        Marker { piece: "Tiles"; at: Qt.point(0.84, 0.89) }
    }
    Item {
        x: layout.footer.x
        y: layout.footer.y
        width: layout.footer.width
        height: layout.footer.height

        Footer {
            objectName: "m_loungeFooter"

            Label { objectName: "m_iPadFooter"; anchors.bottom: parent.top; width: screen.decorateLit ? decorate.x - 24 : parent.width; visible: layout.captioned; text: "Welcome home!"; size: Fonts.small; color: Colors.textSoft }
            Row {
                anchors { right: decorate.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 16

                Button { objectName: "m_btnHistory"; width: 320; icon: Icons.history; text: "HISTORY"; size: 46 }
                Button { objectName: "m_btnCatalogue"; width: 380; icon: Icons.book; text: "CATALOGUE"; size: 46 }
            }
            PrimaryButton { id: decorate; objectName: "m_btnDecorate"; anchors.centerIn: parent; width: 430; height: 180; text: "DECORATE"; size: 64 }
            Row {
                anchors { left: decorate.right; leftMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 16

                Share { width: 290; size: 46 }
                Button { objectName: "m_btnSlots"; width: 280; icon: Icons.play; text: "SLOTS"; size: 46; tint: Colors.pink }
                RoundButton { objectName: "m_btnHelp"; y: 14; width: 120; icon: Icons.question }
            }
        }
        // The footers of the other modes are made when they are first opened.
        Loader {
            objectName: "m_decorateFooterPlace"
            anchors.fill: parent
            active: false
            sourceComponent: Footer {
                objectName: "m_decorateFooter"

                Back {}
                Body { objectName: "m_noSelectedObject"; x: 190; width: parent.width - 750; height: parent.height; text: "Tap a marker to choose a piece for that spot." }
                Strip {
                    id: pieces
                    width: parent.width - 750
                    emptyText: "You have none of these yet. Spin to win some!"

                    NumberAnimation { objectName: "Open"; target: pieces; property: "opacity"; from: 0; to: 1; duration: 220 }
                }
                RoundButton { objectName: "m_btnFurnitureHelp"; x: parent.width - 540; anchors.verticalCenter: parent.verticalCenter; width: 120; icon: Icons.question }
                PrimaryButton { objectName: "m_btnSubmit"; x: parent.width - 400; anchors.verticalCenter: parent.verticalCenter; width: 364; height: 170; text: "SUBMIT" }
            }
        }
        Loader {
            objectName: "m_historyFooterPlace"
            anchors.fill: parent
            active: false
            sourceComponent: Footer {
                objectName: "m_historyFooter"

                Back {}
                Strip { width: parent.width - 590 }
                Share { x: parent.width - 376; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Loader {
            objectName: "catalogueFooterPlace"
            anchors.fill: parent
            active: false
            sourceComponent: Footer {
                objectName: "catalogueFooter"

                Back {}
                Strip { width: parent.width - 220 }
                Ribbon { textName: "catalogueText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -8 } width: 820; height: 120 }
            }
        }
    }
    // The host's comment on a submitted room is made when a room is first submitted.
    Loader {
        objectName: "m_rewardScreenPlace"
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            objectName: "m_rewardScreen"
            anchors.fill: parent
            visible: false

            TapArea { objectName: "m_tapAnywhere"; anchors.fill: parent }
            Row {
                objectName: "m_secondScreen"
                anchors.centerIn: parent
                spacing: 40

                Repeater {
                    model: 3

                    Picture { required property int index; objectName: "m_furniture" + (index + 1); width: 380; height: 380; Glow {} }
                }
            }
            HostSpeech { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } width: layout.footerWidth; textName: "m_comment"; hint: "Tap to continue" }
        }
    }
    // The dialogs are made here when they are first asked for.
    Item { objectName: "m_dialogPlace"; anchors.fill: parent; z: Layers.popup }
}
