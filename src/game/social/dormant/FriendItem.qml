import QtQuick

SocialRow { headingName: "nameText"; detailName: "chipsText" }
