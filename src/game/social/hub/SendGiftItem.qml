import QtQuick
import Kit

SocialRow {
    property bool isTestMode: false

    headingName: "m_name"
    buttonIcon: Icons.gift
}
