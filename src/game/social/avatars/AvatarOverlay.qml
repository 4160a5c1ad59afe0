// A Loader of Qt 6.4 cannot make a bound component, so the parts that loaders make here reach the others unqualified.
// qmllint disable unqualified
import QtQuick
import Kit

Page {
    component Letters: Tab { width: 240; height: 100 }

    title: "PICK YOUR AVATAR"
    panelWidth: 1940

    Tabs {
        Tab { objectName: "m_faceTog"; text: "FACES"; selected: true }
        Tab { id: flags; objectName: "m_flagTog"; text: "FLAGS"; onSelectedChanged: if (selected) letters.active = true }
        Tab { objectName: "m_cuteTog"; text: "CUTE" }
    }
    Grid {
        id: grid
        anchors { fill: parent; leftMargin: 140; rightMargin: 140; topMargin: 150; bottomMargin: flags.selected ? 116 : 0 }
        columns: 4

        Repeater {
            model: 8

            TapArea {
                id: cell

                property bool selected: false

                objectName: "m_avatarItem"
                width: grid.width / 4
                height: grid.height / 2

                Card { anchors { fill: parent; margins: 12 } highlighted: cell.selected; tint: cell.selected ? Colors.pink : Colors.violet }
                Picture { objectName: "m_avatarImage"; anchors { fill: parent; margins: 40; bottomMargin: 110 } sprite: "social_stranger" }
                Label { objectName: "m_titleText"; x: 30; y: parent.height - 104; width: parent.width - 60; height: 70; size: 50 }
                // Only the chosen avatar's cell shows its mark, so it alone makes one.
                Loader {
                    x: parent.width - width
                    active: cell.selected
                    sourceComponent: Badge {
                        anchors.margins: 0
                        tint: Colors.green
                        text: ""

                        Icon { anchors.centerIn: parent; text: Icons.check; size: Fonts.tiny }
                    }
                }
            }
        }
    }
    Spinner { objectName: "loading"; anchors.centerIn: grid; visible: false }
    RoundButton { objectName: "m_decrementButton"; anchors.verticalCenter: grid.verticalCenter; icon: Icons.left }
    RoundButton { objectName: "m_incrementButton"; anchors { verticalCenter: grid.verticalCenter; right: parent.right } icon: Icons.right }
    // The flags' page tabs are made when the flags are first chosen.
    Loader {
        id: letters
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        active: false
        visible: flags.selected
        sourceComponent: Tabs {
            objectName: "m_flagToggle"

            Letters { objectName: "m_AtoFTog"; text: "A-F"; selected: true }
            Letters { objectName: "m_GtoKTog"; text: "G-K" }
            Letters { objectName: "m_LtoPTog"; text: "L-P" }
            Letters { objectName: "m_QtoUTog"; text: "Q-U" }
            Letters { objectName: "m_VtoZTog"; text: "V-Z" }
        }
    }
    // The window that asks before an avatar is bought is made here when it is first asked for.
    Item { objectName: "m_confirmPlace"; anchors.fill: parent; z: Layers.popup }
}
