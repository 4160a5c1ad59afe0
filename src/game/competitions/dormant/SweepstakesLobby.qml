import QtQuick
import Kit

Overlay {
    z: Layers.lobby

    Backdrop {}
    SweepstakesTabs { objectName: "m_tabs" }
}
