pragma ComponentBehavior: Bound
import QtQuick
import Kit
import Engine

Item {
    id: machine

    // How far the reels stand above the middle of the screen, in world units: between the top bar and the controls.
    readonly property real lift: 0.2
    // How far the camera shrinks the machine, as in a tournament on a narrow screen. The backgrounds still cover the
    // screen.
    property real machineScale: 1

    // What is as large as the reel window and lies on it.
    component OnReels: Item {
        readonly property real modifier: machine.lift

        x: (machine.width - width) / 2
        y: (machine.height - height) / 2 - modifier * 100
        width: 1600
        height: 900
    }

    anchors.fill: parent
    visible: false

    // Every symbol, sharp and blurred, stays decoded for the reels.
    Repeater {
        model: 34

        FlatPicture { objectName: "m_symbolCache"; width: 320; height: 300; visible: false }
    }
    FlatPicture { objectName: "m_backdrop"; anchors.fill: parent; scale: 1 / machine.machineScale; fillMode: Image.PreserveAspectCrop }
    OnReels {
        FlatPicture {
            objectName: "m_host"
            anchors { right: parent.left; rightMargin: 130; bottom: parent.bottom; bottomMargin: -60 }
            width: Math.min(520, machine.width / 2 - 950)
            height: width
            opacity: width > 280 ? 1 : 0
        }
        FlatPicture { objectName: "m_cellBG"; anchors.fill: parent }
        Rectangle { id: blackout; objectName: "m_blackout"; anchors.fill: parent; color: Colors.midnight; opacity: 0 }
        Repeater {
            model: 5

            WheelAnimations { objectName: "m_wheelAnimations"; required property int index; x: index * 320 }
        }
    }
    OnReels {
        objectName: "m_wheelParent"
        clip: true

        Repeater {
            model: 5

            SlotsWheel { objectName: "m_spinWheel"; dim: blackout.opacity }
        }
        // While the reels turn, the window is repainted as one rectangle, and not each cell's by itself. It stops a
        // little inside the edges, where a repaint of another shape changed a few pixels there by a step or two.
        RepaintArea { objectName: "m_reelsRepaint"; anchors { fill: parent; margins: 12 } z: 1; visible: false }
    }
    OnReels {
        Item { objectName: "m_stickyPool"; anchors.fill: parent }
        Item { objectName: "m_wildConverterPool"; anchors.fill: parent }
        Item { objectName: "m_lineController"; anchors.fill: parent }
    }
    OnReels {
        objectName: "m_slotsBoxAdjuster"

        Repeater {
            model: 15

            SlotsBox { objectName: "m_slotBox"; required property int index; x: Math.floor(index / 3) * 320; y: index % 3 * 300 }
        }
    }
    OnReels {
        Item { id: converter; objectName: "m_wildConverterEffects"; anchors.fill: parent; visible: false }
        WildStorm { visible: converter.visible }
        MachineFrame { objectName: "m_BG" }
        MachineFrame { objectName: "m_freeSpinAnimation"; visible: false; Sparkles { count: 10 } }
        Item {
            objectName: "m_lineBtnTransform"
            anchors.fill: parent

            LineCountButton { objectName: "m_lineButtons"; position: -8.72 }
            LineCountButton { objectName: "m_lineButtons"; position: 8.72 }
        }
        Item { objectName: "m_cumulativePool"; anchors.fill: parent }
    }
    FlatPicture { objectName: "m_minigameBG"; anchors.fill: parent; scale: 1 / machine.machineScale; fillMode: Image.PreserveAspectCrop; visible: false }
}
