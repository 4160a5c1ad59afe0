import QtQuick
import Kit

Body { objectName: "GiftResultItem" }
