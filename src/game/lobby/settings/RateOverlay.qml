import QtQuick
import Kit

Dialog {
    title: "HAVING FUN?"
    closeName: "m_btnClose"

    Tabs {
        Repeater {
            model: 5

            Picture { width: 190; height: 190; sprite: "star" }
        }
    }
    DialogMessage { objectName: "m_messageText" }
    ButtonRow {
        Button { objectName: "feedbackButton"; width: 540; text: "FEEDBACK"; icon: Icons.chat }
        PrimaryButton { objectName: "rateButton"; width: 540; text: "RATE US"; icon: Icons.star }
    }
}
