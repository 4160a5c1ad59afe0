import QtQuick
import Kit

Tab { width: parent.width; height: 112; size: Fonts.small }
