import QtQuick

SocialRow {
    headingName: "nameText"
    detail: "sent you chips"
    button: "SEND BACK"
}
