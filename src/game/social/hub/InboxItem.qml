import QtQuick
import Kit

SocialRow {
    headingName: "m_from"
    heading: "From: "
    detailName: "m_message"
    headingMargin: 410

    Label {
        objectName: "m_sent"
        x: parent.width - 870
        y: 20
        width: 400
        height: 60
        horizontalAlignment: Text.AlignRight
        size: Fonts.tiny
        color: Colors.textSoft
    }
}
