pragma Singleton
import QtQuick

// The faces and the type sizes, in reference units.
QtObject {
    readonly property string display: "Cherry Bomb"
    readonly property string text: "League Spartan"
    readonly property string script: "Leckerli One"
    readonly property string icons: "FontAwesome"

    readonly property int tiny: 36
    readonly property int small: 44
    readonly property int body: 58
    readonly property int large: 72
    readonly property int title: 92
    readonly property int huge: 160
}
