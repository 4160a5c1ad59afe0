import QtQuick
import Kit

Overlay {
    z: Layers.loading

    Backdrop {}
    LoadingLogo {}
    Spinner { anchors { centerIn: parent; verticalCenterOffset: 460 } }
}
