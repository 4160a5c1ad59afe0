import QtQuick
import Kit

Overlay {
    z: Layers.lobby

    SweepstakesTabs {
        id: tabs
        objectName: "m_tabs"
        showsList: !viewToggle.selected

        CarouselScrollView { objectName: "m_carouselScrollView"; anchors.fill: parent }
        RoundButton {
            id: viewToggle

            property bool selected: true

            objectName: "m_scrollViewToggle"
            y: -146
            width: 124
            visible: stellon.opacity === 0
            icon: selected ? Icons.list : Icons.users
        }
        Panel {
            id: stellon
            objectName: "m_stellonTab"
            anchors { fill: parent; topMargin: -130 }
            opacity: 0
            tint: Colors.deep

            Item { objectName: "StellonIconPlace"; x: 50; anchors.verticalCenter: parent.verticalCenter; width: 640; height: 820 }
            ScrollList { objectName: "prizes"; anchors { fill: parent; margins: 56; leftMargin: 730; rightMargin: 100; bottomMargin: 210 } emptyText: "There are no prizes on this machine right now." }
            PrimaryButton {
                objectName: "m_btnEnterNow"
                x: 315 + (parent.width - width) / 2
                y: parent.height - 186
                width: 640
                text: "ENTER NOW"

                Sparkles { objectName: "particles"; visible: false }
            }
            CloseButton { objectName: "m_btnCloseStellon"; anchors.margins: -20 }
        }
        Item { objectName: "m_flightLayer"; anchors.fill: parent }
    }
    RoundButton { objectName: "m_btnTerms"; anchors { right: tabs.right; top: tabs.top } width: 124; visible: stellon.opacity === 0; icon: Icons.book }
    Item {
        id: side
        objectName: "m_additionalSlotInfoPanel"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Colors.scrim; MouseArea { anchors.fill: parent } }
        Panel {
            anchors { right: parent.right; rightMargin: 80; verticalCenter: parent.verticalCenter }
            width: 800
            height: 900

            PopIn on scale { running: side.visible }

            Item { objectName: "tiles"; x: 120; y: 100; width: 560; height: 490 }
            Body { x: 60; y: 640; width: 680; size: 50; text: "Play this machine to win its prizes. Once it is unlocked, tap it to download it." }
            CloseButton { objectName: "m_btnClosePanel" }
        }
    }
}
