import QtQuick
import Kit

Dialog {
    component Tally: Well {
        property alias caption: captionLabel.text
        property alias textName: amount.objectName

        width: parent.width
        height: 110

        Label { id: captionLabel; x: 40; height: 110 }
        Label { id: amount; anchors { right: parent.right; rightMargin: 40 } height: 110; text: "-"; color: Colors.gold }
    }

    title: "WIN RATE"
    closeName: "m_btnClose"
    spacing: 28

    Tally { caption: "Games played"; textName: "m_gamesPlayed" }
    Tally { caption: "Amount won"; textName: "m_amountWon" }
    Tally { caption: "Amount bet"; textName: "m_amountBet" }
    Tally { caption: "Return rate"; textName: "m_amountReturnRate" }
    ButtonRow { Button { objectName: "m_btnReset"; text: "RESET" } }
}
