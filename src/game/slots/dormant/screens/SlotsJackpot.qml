import QtQuick
import Kit

Panel {
    id: counter

    width: 420
    height: 160

    Pulse on scale { objectName: "JackpotIdle"; running: false }
    NumberAnimation { objectName: "JackpotClaim"; target: counter; property: "scale"; from: 1.4; to: 1; duration: 600; easing.type: Easing.OutBounce }

    Title { objectName: "m_jackpotLabel"; anchors { fill: parent; margins: 20 } }
}
