import QtQuick
import Kit

Dialog {
    component Answer: Button {
        property bool highlighted: false

        width: 560
        tint: highlighted ? Colors.green : Colors.lilac
    }

    z: Layers.prompt
    titleName: "m_txtTitle"

    DialogMessage { objectName: "m_txtMessage" }
    ButtonRow {
        Answer { objectName: "m_btnClose" }
        Answer { objectName: "m_btnOkay" }
    }
}
