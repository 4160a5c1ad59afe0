import QtQuick
import Kit

Dialog {
    component Placing: Column {
        property alias rankName: rank.objectName
        property alias titleName: title.objectName

        width: parent.width
        visible: false

        Label { width: parent.width; text: "YOUR RANK"; color: Colors.textSoft }
        Title { id: rank; width: parent.width; size: Fonts.huge }
        Label { id: title; width: parent.width }
    }
    component Medal: Picture { width: parent.width; height: 200; visible: false }

    title: "RESULTS"
    spacing: 36

    Placing { objectName: "m_TopPlace"; rankName: "m_Rank"; titleName: "m_Title" }
    Placing { objectName: "m_Loser"; rankName: "m_RankLoser"; titleName: "m_TitleLoser" }
    Medal { objectName: "m_Gold"; sprite: "contest_gold" }
    Medal { objectName: "m_Silver"; sprite: "contest_silver" }
    Medal { objectName: "m_Bronze"; sprite: "contest_bronze" }
    Tabs { objectName: "m_Coins"; visible: false; Amount { objectName: "m_Prize" } }
    ButtonRow { PrimaryButton { objectName: "m_button"; text: "OKAY" } }
}
