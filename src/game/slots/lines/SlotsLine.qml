pragma ComponentBehavior: Bound
import QtQuick
import Engine

// Pictures, because stroking dozens of paths in every frame is too slow for the software renderer, which is given the
// whole line as one picture to copy while it shows.
FlatGroup {
    component Stroke: Image {
        source: "qrc:/Sprites/line_stroke.png"
        smooth: !Display.software
    }

    anchors.fill: parent

    Repeater {
        model: 6

        Stroke { objectName: "m_lineGlow"; height: 34 }
    }
    Repeater {
        model: 6

        // A layer of its own, through which the glow still shows as the line fades.
        Stroke { objectName: "m_line"; height: 11; z: 1 }
    }
}
