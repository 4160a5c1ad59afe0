pragma Singleton
import QtQuick

// The `z` of every screen. Within a layer, the screen that opened last is in front.
QtObject {
    readonly property int background: 0
    readonly property int lobby: 10
    readonly property int hud: 20
    readonly property int topBar: 30
    readonly property int page: 40
    readonly property int popup: 50
    readonly property int tutorial: 60
    readonly property int flyIn: 65
    readonly property int loading: 70
    readonly property int busy: 80
    readonly property int prompt: 90
    readonly property int system: 100

    // What the top bar covers. Screens below its layer keep their controls clear of it.
    readonly property int topBarHeight: 200
    // What its footer covers, in the lobbies.
    readonly property int footerHeight: 190
}
