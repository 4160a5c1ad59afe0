import QtQuick
import Kit

// The tabs of a sweepstakes screen. What it is given to hold shows with the first.
ContestLobby {
    id: lobby

    component LobbyTab: Tab { width: 460 }

    default property alias sweepsPage: page.data
    property bool showsList: true
    readonly property bool showsSweeps: sweeps.selected

    tabs: [
        LobbyTab { id: sweeps; objectName: "m_sweepstakesToggle"; text: "SWEEPSTAKES"; selected: true },
        LobbyTab { id: winners; objectName: "m_recentToggle"; text: "WINNERS" },
        LobbyTab { id: info; objectName: "m_infoToggle"; text: "HOW TO WIN" }
    ]

    body: [
        ListPanel { id: list; visible: sweeps.selected && lobby.showsList; listName: "currentSweepstakes"; emptyText: "There are no sweepstakes right now. Come back soon!" },
        Spinner { anchors.centerIn: parent; visible: sweeps.selected && !lobby.showsList && list.loading },
        Item { id: page; anchors.fill: parent; visible: sweeps.selected },
        ListPanel { visible: winners.selected; listName: "currentWinners"; emptyText: "There are no winners yet. Be the first!" },
        HowToPanel {
            visible: info.selected
            pagerName: "m_infoPanels"

            HowToPage { sprite: "ticket"; heading: "EARN ENTRIES"; text: "Spins drop entries for the sweepstakes of the machine you play. The more you hold, the better your chance in the draw." }
            HowToPage { sprite: "sweep_instant"; heading: "WIN INSTANTLY"; text: "Line up the prize symbols and an instant prize is yours on the spot." }
            HowToPage { sprite: "social_mailbox"; heading: "CLAIM IT"; text: "Every prize you win waits in your inbox. No purchase is ever needed to win." }
        }
    ]
}
