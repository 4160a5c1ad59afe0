import QtQuick
import Engine

// A sprite, as large as fits. `sprite` names one of the app's own; code may set any other.
Image {
    property string sprite
    // Of the screen, for each unit. None until the item is shown in the window: what it asks for before then, while
    // the screen that makes it is still being laid out, would be decoded for nothing.
    readonly property real pixels: Window.window ? Display.pixels : 0
    // How many times as wide as the item is high the sprite may come out, when it does not just fit.
    property real overhang: fillMode === Image.PreserveAspectFit ? 0 : fillMode === Image.Stretch ? 1 : 3
    // In pixels; it goes in steps, so that resizing the window seldom decodes anything again.
    readonly property int shownWidth: Math.ceil(pixels * 8) / 8 * Math.max(width, height * overhang)

    source: sprite ? "qrc:/Sprites/" + sprite + (sprite.includes(".") ? "" : ".png") : ""
    sourceSize: Qt.size(shownWidth, 0) // qmllint disable type
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
