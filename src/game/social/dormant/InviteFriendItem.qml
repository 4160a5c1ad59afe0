import QtQuick

SocialRow { width: (parent.width - 12) / 2; headingName: "nameText"; button: "INVITE"; buttonWidth: 260 }
