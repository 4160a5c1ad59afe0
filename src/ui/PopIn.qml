import QtQuick

// Springs something into view: `PopIn on scale { running: item.visible }`.
NumberAnimation { from: 0.8; to: 1; duration: 380; easing.type: Easing.OutBack }
