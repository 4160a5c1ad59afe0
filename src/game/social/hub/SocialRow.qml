import QtQuick
import Kit

// A row of the social hub: a picture, a heading over a second line, and a button.
Card {
    id: row

    property alias headingName: heading.objectName
    property alias heading: heading.text
    property alias detailName: detail.objectName
    property alias detail: detail.text
    property alias sprite: picture.sprite
    property alias button: action.text
    property alias buttonIcon: action.icon
    property alias buttonWidth: action.width
    // Kept free at the end of the heading's line.
    property real headingMargin: 0

    width: parent.width
    height: 158

    PlayerPicture { id: picture; x: 20; y: 13; width: 132; pictureName: "m_image_url" }
    Label {
        id: heading
        x: 180
        y: detail.text ? 14 : 44
        width: action.x - x - 24 - row.headingMargin
        height: 70
        horizontalAlignment: Text.AlignLeft
        color: Colors.gold
        minimumPixelSize: Fonts.small
        maximumLineCount: 1
    }
    Label {
        id: detail
        x: 180
        y: 82
        width: (action.visible ? action.x : row.width) - x - 24
        height: 62
        horizontalAlignment: Text.AlignLeft
        size: 50
        minimumPixelSize: Fonts.tiny
        maximumLineCount: 1
        font.weight: Font.Medium
    }
    PrimaryButton { id: action; objectName: "m_button"; x: parent.width - width - 22; y: 21; width: 420; height: 118 }
}
