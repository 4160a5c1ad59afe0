import QtQuick
import Engine

// A soft light behind something: "gold", "violet" or "white".
Picture {
    property string tone: "gold"

    anchors.centerIn: parent
    width: parent.width * 1.7
    height: parent.height * 1.7
    z: -1
    sprite: "glow_" + tone
    fillMode: Image.Stretch
    // It is soft already, and smoothing is what costs the software renderer most.
    smooth: !Display.software
}
