import QtQuick
import Kit

// A ticket for a sweepstakes or a bolt for an instant win, with a globe when it is played on several machines.
Picture {
    id: icon

    property bool instant: false
    property bool global: false

    width: 120
    height: width
    sprite: instant ? "sweep_instant" : "ticket"

    Picture { anchors { right: parent.right; bottom: parent.bottom; margins: -6 } width: icon.width * 0.5; height: width; visible: icon.global; sprite: "sweep_globe" }
}
