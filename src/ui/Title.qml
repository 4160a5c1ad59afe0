import QtQuick

// A heading or a big number, in the display face. Below `Fonts.large` it clogs: use a `Label` there.
Label {
    size: Fonts.title
    color: Colors.gold
    font { family: Fonts.display; weight: Font.Normal; letterSpacing: size * 0.03 }
}
