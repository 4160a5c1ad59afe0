import QtQuick
import Kit

WinnerRow {
    SweepIcon { objectName: "icon"; x: parent.width - 430; y: 40; width: 110 }
    Picture { objectName: "contestImage"; x: parent.width - 310; y: 40; width: 110; height: 110 }
}
