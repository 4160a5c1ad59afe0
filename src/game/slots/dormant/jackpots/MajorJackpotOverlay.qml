import QtQuick

JackpotWin { title: "MAJOR JACKPOT" }
