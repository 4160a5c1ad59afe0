import QtQuick

// A raised row or tile inside a panel.
Rectangle {
    id: card

    property color tint: Colors.violet
    property bool highlighted: false

    radius: 36
    border { width: highlighted ? 8 : 4; color: highlighted ? Colors.gold : Qt.lighter(tint, 1.55) }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(card.tint, 1.3) }
        GradientStop { position: 1; color: Qt.darker(card.tint, 1.2) }
    }
}
