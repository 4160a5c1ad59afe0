import QtQuick
import Kit

Dialog {
    title: "HOW TO PLAY"
    closeName: "m_btnClose"

    DialogMessage { objectName: "m_pages"; text: "Choose your bet, and press SPIN. Hold SPIN to keep the reels going." }
    DialogMessage { objectName: "m_pages"; text: "Three or more of a symbol on a pay line win, from the first reel to the right." }
    ButtonRow {
        RoundButton { objectName: "m_previousBtn"; icon: Icons.left }
        RoundButton { objectName: "m_nextBtn"; icon: Icons.right }
    }
}
