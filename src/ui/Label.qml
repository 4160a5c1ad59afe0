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

    // A shadow of text that shrinks to fit takes the size that the label fitted it to, and is laid out once: it is given
    // the text only at that size, and only once the label has laid it out, since until then the label's size tells
    // nothing.
    Text {
        // Followed in place of the label's width, which changes with each new text: `fontInfo` makes a script object of
        // strings whenever it is read, and read for each number of a counter that counts, it had the script engine
        // collect its garbage every few seconds, for several milliseconds each time.
        readonly property bool laidOut: label.contentWidth > 0
        readonly property bool fitted: label.shadowed && label.textFormat === Text.PlainText
            && label.fontSizeMode !== Text.FixedSize && laidOut && font.pixelSize === label.fontInfo.pixelSize

        y: Math.max(3, label.size * 0.06)
        z: -1
        width: label.width
        height: label.height
        visible: label.shadowed && label.textFormat === Text.PlainText
        text: label.shadowed && label.textFormat === Text.PlainText && (label.fontSizeMode === Text.FixedSize || fitted)
            ? label.text : ""
        color: Colors.shadow
        font {
            family: label.font.family
            weight: label.font.weight
            letterSpacing: label.font.letterSpacing
            underline: label.font.underline
            strikeout: label.font.strikeout
            pixelSize: label.fontSizeMode !== Text.FixedSize && laidOut ? label.fontInfo.pixelSize : label.font.pixelSize
        }
        textFormat: Text.PlainText
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        elide: label.elide
        wrapMode: label.wrapMode
        maximumLineCount: label.maximumLineCount
        lineHeight: label.lineHeight
        topPadding: label.topPadding
    }
}
