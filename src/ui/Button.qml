// A Loader of Qt 6.4 cannot make a bound component, so the parts below reach the button unqualified.
// qmllint disable unqualified
import QtQuick

// A glossy button with a text, and before it a glyph of `Icons` or a sprite.
TapArea {
    id: button

    property string text
    property string icon
    property string sprite
    property color tint: Colors.lilac
    property int size: Math.min(height * 0.44, Fonts.title)
    property real radius: Math.min(height / 2, 52)
    readonly property color faceColor: interactable ? tint : Colors.disabled

    width: 480
    height: 150

    Rectangle { anchors.fill: parent; radius: button.radius; color: Qt.darker(button.faceColor, 2.3) }
    Rectangle {
        id: face
        x: 4
        y: button.down ? button.height * 0.06 : 4
        width: parent.width - 8
        height: parent.height * 0.91 - 4
        radius: button.radius - 4
        border { width: 3; color: Qt.lighter(button.faceColor, 1.35) }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.faceColor, 1.3) }
            GradientStop { position: 0.55; color: button.faceColor }
            GradientStop { position: 1; color: Qt.darker(button.faceColor, 1.22) }
        }

        Rectangle {
            anchors { fill: parent; margins: parent.radius * 0.3; topMargin: 8; bottomMargin: parent.height * 0.54 }
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#55ffffff" }
                GradientStop { position: 1; color: "#08ffffff" }
            }
        }
        // Few buttons have all three parts, so each is only made when it is needed.
        Row {
            anchors.centerIn: parent
            spacing: button.size * 0.25
            opacity: button.interactable ? 1 : 0.6

            Loader {
                height: face.height
                visible: active
                active: button.icon
                sourceComponent: Icon { text: button.icon; size: button.size }
            }
            Loader {
                height: face.height
                visible: active
                width: button.size * 1.35
                active: button.sprite
                sourceComponent: Picture { sprite: button.sprite }
            }
            // The label is given its size itself: a Loader that is given one asks the label for its natural size too,
            // which lays the text out again at every size that it tries.
            Loader {
                visible: active
                active: button.text
                sourceComponent: Label {
                    width: Math.min(measure.advanceWidth + 4, face.width - button.size * (button.icon || button.sprite ? 2.4 : 0.8))
                    height: face.height
                    text: button.text
                    size: button.size
                    font.weight: Font.ExtraBold
                }
            }
        }
    }
    TextMetrics { id: measure; text: button.text; font { family: Fonts.text; pixelSize: button.size; weight: Font.ExtraBold } }
}
