pragma ComponentBehavior: Bound
import QtQuick
import Kit

Overlay {
    id: game

    // How far the machine is shrunk, as in a tournament on a narrow screen; the game keeps to its reels.
    property real machineScale: 1

    z: Layers.hud + 1

    Item {
        anchors.fill: parent
        scale: game.machineScale

        Panel {
            objectName: "m_panel"
            anchors { centerIn: parent; verticalCenterOffset: 10 }
            width: 1860
            height: 950

            PopIn on scale { running: game.visible }

            Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } height: 150; text: "BONUS GAME" }
            Label { objectName: "m_secondSubtitleText"; x: 60; y: 96; width: parent.width - 120; height: 90; size: 64 }
            Grid {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
                columns: 5
                spacing: 24

                Repeater {
                    model: 10

                    TapArea {
                        id: tile

                        required property int index
                        readonly property bool picked: value.text !== ""

                        objectName: "m_minigameItems"
                        width: 326
                        height: 334

                        Card { anchors.fill: parent; tint: tile.picked ? Colors.pink : Colors.violet; highlighted: tile.picked }
                        FlatPicture {
                            objectName: "m_image"
                            anchors { fill: parent; margins: 24 }
                            visible: tile.interactable

                            Sparkles { count: 1 + tile.index % 3 }
                        }
                        Item {
                            anchors.fill: parent
                            visible: tile.picked

                            PopIn on scale { from: 0; running: tile.picked }

                            Rays { width: 420 }
                            Row {
                                anchors { centerIn: parent; verticalCenterOffset: -10 }

                                Title { id: value; objectName: "m_selectedText"; size: 200; color: Colors.goldLight; fontSizeMode: Text.FixedSize }
                                Title { anchors.baseline: value.baseline; text: "x"; size: 130 }
                            }
                        }
                        Title { objectName: "m_notSelectedText"; anchors.fill: parent; size: Fonts.huge; color: Colors.textFaint }
                    }
                }
            }
        }
    }
}
