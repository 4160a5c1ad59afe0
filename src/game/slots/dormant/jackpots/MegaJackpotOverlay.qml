import QtQuick

JackpotWin { title: "MEGA JACKPOT" }
