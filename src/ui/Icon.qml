import QtQuick

// A glyph of `Icons`.
Label {
    font { family: Fonts.icons; weight: Font.Normal }
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
}
