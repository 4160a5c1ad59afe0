import QtQuick

Item { width: 320; height: 300 }
