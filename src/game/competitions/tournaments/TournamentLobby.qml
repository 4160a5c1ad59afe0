import QtQuick
import Kit

Overlay {
    component LobbyTab: Tab { width: 460 }

    z: cost.visible ? Layers.popup : Layers.lobby
    modal: main.visible

    ContestLobby {
        id: main
        objectName: "main"

        tabs: [
            LobbyTab { id: running; objectName: "m_tournamentToggle"; text: "TOURNAMENTS" },
            LobbyTab { id: history; objectName: "m_historyToggle"; text: "MY RESULTS" },
            LobbyTab { id: winners; objectName: "m_winnersToggle"; text: "WINNERS" },
            LobbyTab { id: info; objectName: "m_infoToggle"; text: "HOW TO PLAY" }
        ]

        Panel {
            anchors.fill: parent
            visible: running.selected
            tint: Colors.deep

            ScrollList { objectName: "activeTournaments"; anchors { fill: parent; margins: 40 } horizontal: true; emptyText: "No tournament is running right now. Come back soon!" }
        }
        ListPanel { visible: history.selected; listName: "pastTournaments"; emptyText: "Your results will show here when a tournament you played has ended." }
        ListPanel { visible: winners.selected; listName: "tournamentWinners"; emptyText: "There are no winners yet. Be the first!" }
        HowToPanel {
            visible: info.selected
            pagerName: "m_info"

            HowToPage { sprite: "coins"; heading: "JOIN IN"; text: "Pay the entry fee or watch a few ads. Everyone starts with the same stack of tournament coins." }
            HowToPage { sprite: "contest_stopwatch"; heading: "SPIN TO SCORE"; text: "Every coin you win is a point. Your own coins stay safe, and when the stack runs out you can enter again." }
            HowToPage { sprite: "contest_trophy"; heading: "TAKE THE PRIZE"; text: "Be first when the clock stops and the top prize is yours. You will find it in your inbox." }
        }
    }
    Dialog {
        id: cost
        objectName: "costPopup"
        visible: false
        title: "ENTRY FEE"
        closeName: "m_btnCloseCost"

        Picture { width: parent.width; height: 260; sprite: "contest_trophy"; Glow { width: 700; height: 460 } }
        DialogMessage { objectName: "costText"; size: Fonts.large }
        ButtonRow {
            Button { objectName: "m_btnWatch"; width: 540; icon: Icons.play; text: "WATCH"; tint: Colors.blue }
            PrimaryButton { objectName: "m_btnPay"; width: 540; sprite: "coin"; text: "PAY" }
        }
    }
}
