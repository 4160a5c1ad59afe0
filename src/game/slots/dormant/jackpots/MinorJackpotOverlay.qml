import QtQuick

JackpotWin { title: "MINOR JACKPOT" }
