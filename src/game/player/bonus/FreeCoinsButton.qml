import QtQuick

// The lobby's free coins. It shows one face at a time, each made when it is first shown: the countdown
// (FreeCoinsCountdown), the claim (FreeCoinsClaim) or the speed-up (FreeCoinsSpeedUp).
Item {
    width: 560
    height: 170
}
