import QtQuick
import Kit

// The name, picture and story of one piece, made when one is first asked about.
Dialog {
    objectName: "m_infoScreen"
    visible: false
    titleName: "m_name"
    closeName: "m_btnClose"
    spacing: 30

    Picture { objectName: "m_furnitureImage"; width: parent.width; height: 380 }
    DialogMessage { objectName: "m_description" }
}
