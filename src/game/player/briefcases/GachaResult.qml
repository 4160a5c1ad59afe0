import QtQuick
import Kit

// One prize in a briefcase's summary.
Panel {
    id: tile

    property alias source: picture.source
    property alias text: name.text

    width: 580
    height: 700

    PopIn on scale { running: tile.visible }
    Picture { id: picture; x: 80; y: 60; width: 420; height: 420; Glow {} }
    Body { id: name; x: 36; y: 500; width: tile.width - 72; height: 170; size: 64; color: Colors.text; font.weight: Font.Bold; lineHeight: 1 }
}
