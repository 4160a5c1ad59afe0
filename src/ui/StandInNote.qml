import QtQuick

// The line by which a sheet says that it only stands in for an outside service.
Row {
    property alias text: note.text

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 18

    Icon { anchors.verticalCenter: parent.verticalCenter; text: Icons.flask; size: Fonts.small; color: Colors.cyan }
    Label { id: note; text: "Local stand-in: nothing leaves this device"; size: Fonts.small; color: Colors.cyan }
}
