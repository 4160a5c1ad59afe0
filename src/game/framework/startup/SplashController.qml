import QtQuick

// The first frame. It does without the kit, which would have to be compiled first.
Item {
    readonly property bool isScreen: true
    readonly property bool closing: false

    anchors.fill: parent

    Image { anchors { centerIn: parent; verticalCenterOffset: -170 } width: 1500; height: 900; source: "qrc:/Sprites/logo.png" }
    Text {
        objectName: "disclaimerText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        color: "#a08cd6"
        font { family: "League Spartan"; pixelSize: 36; weight: Font.Medium }
    }
}
