import QtQuick

// A line, or with `multiline` a box, to type in.
Well {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias interactable: input.enabled
    property string placeholder
    property bool multiline: false
    property bool focusWhenShown: false

    signal edited
    signal accepted

    width: 800
    height: 124
    radius: 32
    border.color: input.activeFocus ? Colors.gold : Colors.lilac

    onVisibleChanged: if (focusWhenShown) visible ? input.forceActiveFocus() : input.focus = false

    TextInput {
        id: input
        anchors.fill: parent
        padding: 32
        bottomPadding: 22
        clip: true
        color: Colors.text
        selectionColor: Colors.pink
        font { family: Fonts.text; pixelSize: Fonts.body; weight: Font.Medium }
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        maximumLength: field.multiline ? 1000 : 100
        onTextEdited: field.edited()
        onAccepted: field.accepted()
    }
    Body {
        x: 32
        width: parent.width - 64
        height: Math.min(parent.height, 124)
        visible: !input.text
        text: field.placeholder
        color: Colors.textFaint
        horizontalAlignment: Text.AlignLeft
        lineHeight: 1
    }
}
