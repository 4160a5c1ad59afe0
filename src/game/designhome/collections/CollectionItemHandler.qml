pragma ComponentBehavior: Bound
import QtQuick
import Kit

Card {
    id: row

    property alias title: heading.text

    anchors.fill: parent
    highlighted: claim.interactable

    Title { id: heading; x: 40; y: 14; size: Fonts.large }
    Label {
        objectName: "m_CompletedText"
        anchors { right: cells.right; verticalCenter: heading.verticalCenter }
        size: Fonts.tiny
        color: Colors.textSoft
    }
    Row {
        id: cells
        x: 32
        y: 112
        spacing: 16

        Repeater { model: 5; CollectionItem { objectName: "m_items"; width: (row.width - 540) / 5 } }
    }
    Column {
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
        spacing: 18

        Label { width: claim.width; text: "PRIZE"; size: Fonts.small; color: Colors.textSoft }
        Amount { objectName: "m_RewardText"; anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
        PrimaryButton { id: claim; objectName: "m_claimButton"; width: 370; height: 130; text: "CLAIM" }
    }
}
