import QtQuick

// The root of every screen. A modal one keeps taps from the screens behind it, and may dim them.
Item {
    id: overlay

    default property alias contents: holder.data
    property bool modal: true
    property bool dimmed: false
    property real scrimOpacity: Colors.scrim.a
    // Set while the screen fades out, when it takes no input.
    property bool closing: false
    readonly property bool isScreen: true

    // A tap on nothing in particular.
    signal backdropClicked

    // Sized by bindings rather than anchors: anchors take hold only as each item is completed, the deepest first, so the
    // screen's contents would first be laid out, text and all, in a screen of no size, and then again.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: Layers.page

    Rectangle { anchors.fill: parent; color: Qt.alpha(Colors.scrim, overlay.scrimOpacity); visible: overlay.dimmed }
    MouseArea {
        anchors.fill: parent
        visible: overlay.modal
        onClicked: if (!overlay.closing) overlay.backdropClicked()
        onWheel: wheel => wheel.accepted = true
    }
    Item { id: holder; width: overlay.width; height: overlay.height; enabled: !overlay.closing }
}
