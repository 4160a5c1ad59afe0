import QtQuick

// The cross on the top right corner of its parent.
RoundButton {
    anchors { right: parent.right; top: parent.top; margins: -34 }
    icon: Icons.close
    tint: Colors.red
}
