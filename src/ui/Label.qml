import QtQuick

// One line of text with a drop shadow. Given a width, it shrinks to fit and then elides.
Text {
    id: label

    property int size: Fonts.body
    property bool shadowed: true

    color: Colors.text
    font { family: Fonts.text; pixelSize: size; weight: Font.Bold }
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.min(size, Math.max(28, size * 0.45))
    elide: Text.ElideRight
    // The text face sits high on its line.
    topPadding: font.family === Fonts.text ? size * 0.16 : 0

    // The shadow takes the size that the label fitted its text to, and is laid out once: it is given the text only at
    // that size, and only once the whole template is made, by which time the label has fitted it. A label without text
    // fits nothing, and keeps the size asked for.
    Text {
        readonly property bool shows: label.shadowed && label.textFormat === Text.PlainText
        property bool made: false
        readonly property int fitted: made && shows && label.text ? label.fontInfo.pixelSize : label.font.pixelSize

        y: Math.max(3, label.size * 0.06)
        z: -1
        width: label.width
        height: label.height
        visible: shows
        text: shows && made && font.pixelSize === fitted ? label.text : ""
        color: Colors.shadow
        font {
            family: label.font.family
            weight: label.font.weight
            letterSpacing: label.font.letterSpacing
            underline: label.font.underline
            strikeout: label.font.strikeout
            pixelSize: fitted
        }
        textFormat: Text.PlainText
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        elide: label.elide
        wrapMode: label.wrapMode
        maximumLineCount: label.maximumLineCount
        lineHeight: label.lineHeight
        topPadding: label.topPadding

        Component.onCompleted: made = true
    }
}
