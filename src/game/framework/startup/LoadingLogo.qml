import QtQuick
import Kit

// The logo between two piles of coins, with the animation "LoadingLoop".
Item {
    anchors { centerIn: parent; verticalCenterOffset: -170 }
    width: 1500
    height: 900

    Picture { x: -190; y: 520; width: 520; height: 390; sprite: "coins" }
    Picture { x: 1170; y: 520; width: 520; height: 390; sprite: "coins"; mirror: true }
    Picture { id: logo; objectName: "logo"; anchors.fill: parent; sprite: "logo" }
    Sparkles { count: 9; size: 110 }

    SequentialAnimation {
        objectName: "LoadingLoop"
        loops: Animation.Infinite

        NumberAnimation { target: logo; property: "scale"; to: 1.035; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { target: logo; property: "scale"; to: 1; duration: 900; easing.type: Easing.InOutSine }
    }
}
