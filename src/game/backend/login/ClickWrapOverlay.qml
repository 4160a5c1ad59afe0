import QtQuick
import Kit

Dialog {
    readonly property string boldFont: Fonts.text + " ExtraBold"
    readonly property string boxText: 'By tapping <b>ACCEPT</b> you agree to our <link="terms">Terms of Service</link> '
        + 'and the sweepstakes\' <link="rules">Official Rules</link>, and confirm that you have read our '
        + '<link="privacy">Privacy Policy</link>.'

    z: Layers.loading + 5
    title: "WELCOME!"
    panelWidth: 1500
    spacing: 44

    Picture { width: parent.width; height: 380; sprite: "logo" }
    LinkedBody { objectName: "bodyTextMesh"; color: Colors.text }
    Body { text: "For players aged 18 and over. Coins have no cash value."; size: Fonts.small }
    ButtonRow { PrimaryButton { objectName: "m_btnAccept"; text: "ACCEPT" } }
}
