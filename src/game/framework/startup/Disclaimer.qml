import QtQuick
import Kit

Body {
    objectName: "disclaimerText"
    anchors { bottom: parent.bottom; bottomMargin: 36 }
    size: Fonts.tiny
    color: Colors.textFaint
}
