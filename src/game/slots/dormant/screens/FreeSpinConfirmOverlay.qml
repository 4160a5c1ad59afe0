import QtQuick
import Kit

Overlay {
    z: Layers.popup
    dimmed: true

    Fanfare {
        sprite: "headline_free_spins"

        ButtonRow { PrimaryButton { objectName: "m_btnSpin"; text: "SPIN" } }
    }
}
