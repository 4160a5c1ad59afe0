import QtQuick
import Kit

Overlay {
    z: Layers.popup - 1
    dimmed: true

    NumberAnimation { objectName: "counted"; target: plate; property: "scale"; from: 1.3; to: 1; duration: 700; easing.type: Easing.OutBounce }

    CoinShower { objectName: "m_coinParticles"; count: 44 }
    Fanfare {
        sprite: "headline_big_win"

        Panel {
            id: plate
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1360
            height: 260
            radius: 130
            frame: 16

            Title { objectName: "TargetText"; anchors { fill: parent; leftMargin: 80; rightMargin: 80; bottomMargin: 24 } size: 180 }
            Picture {
                id: doubled
                objectName: "m_x2"
                anchors { horizontalCenter: parent.right; verticalCenter: parent.top; horizontalCenterOffset: -40 }
                width: 300
                height: width
                visible: false
                sprite: "big_star"

                PopIn on scale { from: 0; running: doubled.visible }

                Title { anchors.centerIn: parent; text: "x2"; color: Colors.deep; shadowed: false }
            }
        }
        ButtonRow {
            topPadding: 30

            Button { objectName: "m_doubleReward"; width: 520; text: "DOUBLE IT"; icon: Icons.video; tint: Colors.blue }
            PrimaryButton { objectName: "m_collect"; text: "COLLECT" }
        }
    }
}
