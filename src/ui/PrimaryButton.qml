import QtQuick

// The "go" of a screen.
Button { tint: Colors.green }
