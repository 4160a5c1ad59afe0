pragma ComponentBehavior: Bound
import QtQuick
import Kit

Page {
    id: page

    property int reel: 0

    title: "PROBABILITIES"

    Column {
        width: parent.width
        spacing: 36

        Tabs {
            Repeater {
                model: 5

                Tab { required property int index; objectName: "reelTab"; width: 320; text: "REEL " + (index + 1); selected: index === page.reel }
            }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 5
            spacing: 20

            Repeater {
                model: 13

                Column {
                    Label { objectName: "slotSymbolPosition"; width: 320; height: 64; size: Fonts.small }
                    TextField { objectName: "probabilityValuesTxt"; width: 320 }
                }
            }
        }
        Tabs {
            PrimaryButton { objectName: "m_btnSet"; width: 280; height: 124; text: "SET" }
            Button { objectName: "m_btnSave"; width: 280; height: 124; text: "SAVE" }
            TextField { objectName: "fileName"; width: 680; placeholder: "File name" }
            Button { objectName: "m_btnSaveAs"; width: 380; height: 124; text: "SAVE AS" }
        }
        Body { objectName: "m_status" }
    }
}
