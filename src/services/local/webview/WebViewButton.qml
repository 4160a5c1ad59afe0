import QtQuick
import Kit

Button {
    property bool submits: false

    width: 560
    tint: submits ? Colors.green : Colors.lilac
}
