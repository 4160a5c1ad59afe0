import QtQuick
import Kit

WinnerRow {
    Picture { x: parent.width - 340; y: 35; width: 120; height: 120; sprite: "contest_trophy" }
}
