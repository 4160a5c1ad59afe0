import QtQuick
import Kit

// The room between the bars for two rows of tiles, under a heading. `slide` moves it aside for the drawer.
Item {
    default property alias tiles: area.data
    property alias title: heading.text
    property alias hint: hint.text
    property real slide: 0

    anchors { fill: parent; leftMargin: slide * 420; topMargin: Layers.topBarHeight; bottomMargin: Layers.footerHeight }

    Title { id: heading; x: 50; y: 4; height: 110; size: 84; fontSizeMode: Text.FixedSize }
    Label { id: hint; anchors { right: parent.right; rightMargin: 50 } y: 4; height: 110; size: Fonts.small; color: Colors.textSoft }
    Item { id: area; anchors { fill: parent; topMargin: 100 } }
}
