pragma ComponentBehavior: Bound
import QtQuick
import Kit

// Its children are the pages. Give each the pager's size, and no horizontal anchors.
Item {
    id: pager

    default property alias pages: holder.data
    property int dotCount
    property int dot
    // How far the finger has moved to the right, in pages.
    property real dragDistance
    property bool interactable: true

    signal clicked
    signal dragged
    signal dragEnded

    MouseArea {
        property real startX
        property bool dragging

        anchors.fill: parent
        onPressed: mouse => { startX = mouse.x; dragging = false; }
        onPositionChanged: mouse => {
            dragging = dragging || Math.abs(mouse.x - startX) > 30;
            pager.dragDistance = (mouse.x - startX) / width;
            if (dragging)
                pager.dragged();
        }
        onReleased: dragging ? pager.dragEnded() : pager.clicked()
        onCanceled: if (dragging) pager.dragEnded()
    }
    Item { id: holder; objectName: "pages"; anchors.fill: parent; clip: true }
    RoundButton { objectName: "previous"; x: -width * 0.4; anchors.verticalCenter: parent.verticalCenter; width: 104; icon: Icons.left }
    RoundButton { objectName: "next"; x: parent.width - width * 0.6; anchors.verticalCenter: parent.verticalCenter; width: 104; icon: Icons.right }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        spacing: 16

        Repeater {
            model: pager.dotCount

            Rectangle {
                required property int index

                width: 26
                height: 26
                radius: 13
                color: index === pager.dot ? Colors.gold : Colors.shadow
                border { width: 3; color: Colors.textSoft }
            }
        }
    }
}
