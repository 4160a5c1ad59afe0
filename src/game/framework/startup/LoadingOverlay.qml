import QtQuick
import Kit

Overlay {
    z: Layers.loading

    Backdrop {}
    LoadingLogo {}
    Disclaimer {}
}
