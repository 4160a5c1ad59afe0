import QtQuick
import Kit

// The free coins, ready to be claimed.
PrimaryButton {
    id: claim
    objectName: "m_claimButton"
    anchors.fill: parent
    text: "FREE COINS"
    sprite: "coins"
    size: 59

    Pulse on scale { running: claim.visible; high: 1.04 }
}
