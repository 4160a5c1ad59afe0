import QtQuick

// A throbbing light over its parent, such as a reel that holds a special symbol.
Rectangle {
    id: glow

    property color tint: Colors.gold

    anchors.fill: parent
    radius: 20
    border { width: 10; color: Qt.lighter(tint, 1.3) }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(glow.tint, 0.6) }
        GradientStop { position: 0.5; color: Qt.alpha(glow.tint, 0.15) }
        GradientStop { position: 1; color: Qt.alpha(glow.tint, 0.6) }
    }

    Pulse on opacity { low: 1; high: 0.55; period: 600; running: glow.visible }

    Sparkles { count: 9; size: 110 }
}
