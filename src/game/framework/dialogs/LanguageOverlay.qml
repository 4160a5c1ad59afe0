pragma ComponentBehavior: Bound
import QtQuick
import Kit

Dialog {
    title: "LANGUAGE"
    closeName: "m_btnClose"

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: 36

        Repeater {
            model: ["English", "Français", "Español", "Deutsch", "Italiano", "Português"]

            Button {
                required property string modelData

                objectName: "m_btnLanguage"
                width: 540
                text: modelData
            }
        }
    }
    Body { text: "The game's texts are in English for now."; size: Fonts.small }
}
