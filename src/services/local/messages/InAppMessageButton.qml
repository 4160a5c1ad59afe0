import QtQuick
import Kit

PrimaryButton { x: 190; width: 800; height: 136 }
