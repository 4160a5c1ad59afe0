import QtQuick
import Kit

Item {
    width: 320
    height: 300

    Sparkles { count: 5; size: 120 }
}
