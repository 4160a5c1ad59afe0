import QtQuick
import Kit

// The pages of how a lobby's game is played, one at a time in a frame. `pagerName` names the pager.
Panel {
    property alias pagerName: pager.objectName
    default property alias pages: pager.pages

    anchors.fill: parent

    LoopingPager {
        id: pager
        anchors { fill: parent; margins: 20; leftMargin: 70; rightMargin: 70 }
    }
}
