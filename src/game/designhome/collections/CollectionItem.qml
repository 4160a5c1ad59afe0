import QtQuick
import Kit

Well {
    id: cell

    property alias source: picture.source
    property alias name: caption.text
    property bool owned: false

    height: 260
    radius: 28

    Picture {
        id: picture
        anchors { fill: parent; margins: 10; bottomMargin: caption.lineCount > 1 ? 84 : 56 }
        opacity: cell.owned ? 1 : 0.25
    }
    // A name that would not fit on one line even at the smallest size takes a second line rather than lose its end.
    TextMetrics {
        id: oneLine
        font { family: caption.font.family; weight: caption.font.weight; pixelSize: caption.minimumPixelSize }
        text: caption.text
    }
    Label {
        id: caption
        anchors { bottom: parent.bottom; bottomMargin: 10; left: parent.left; right: parent.right; margins: 12 }
        height: 80
        size: 34
        wrapMode: oneLine.advanceWidth > width ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        lineHeight: 0.9
        verticalAlignment: Text.AlignBottom
        color: cell.owned ? Colors.text : Colors.textFaint
    }
    Label {
        objectName: "m_collectionText"
        anchors { right: parent.right; top: parent.top; margins: 14 }
        size: Fonts.small
        color: cell.owned ? Colors.gold : Colors.textFaint
    }
}
