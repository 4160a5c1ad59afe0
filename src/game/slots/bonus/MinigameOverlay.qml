import QtQuick
import Kit

Overlay {
    z: Layers.popup - 1
    dimmed: true

    Fanfare { sprite: "headline_bonus_game"; headlineHeight: 800 }
}
