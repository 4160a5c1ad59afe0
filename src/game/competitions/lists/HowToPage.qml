import QtQuick
import Kit

// One page of an explanation: a large picture beside a heading and its text.
Item {
    property alias sprite: picture.sprite
    property alias heading: heading.text
    property alias text: words.text

    width: parent.width
    height: parent.height

    Picture {
        id: picture
        x: parent.width * 0.09
        anchors.verticalCenter: parent.verticalCenter
        width: 420
        height: 420

        Rays { width: 760 }
    }
    Column {
        x: parent.width * 0.4
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.52
        spacing: 36

        Title { id: heading; width: parent.width; height: 130; horizontalAlignment: Text.AlignLeft }
        Body { id: words; horizontalAlignment: Text.AlignLeft; color: Colors.text; fontSizeMode: Text.FixedSize }
    }
}
