import QtQuick
import Kit

Dialog {
    title: "FREE COINS"
    spacing: 30

    Picture { width: parent.width; height: 380; sprite: "store/pack3"; Rays { width: 680 } }
    Tabs {
        Label { objectName: "m_baseCoinstxt"; size: Fonts.large }
        Label { objectName: "m_SpecialMultipliertxt"; size: Fonts.large; color: Colors.cyan }
    }
    Title { objectName: "m_totalCoinstxt"; width: parent.width; size: Fonts.huge }
    ButtonRow { PrimaryButton { objectName: "m_btnOkay"; text: "COLLECT" } }
}
