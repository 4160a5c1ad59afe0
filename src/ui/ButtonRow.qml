import QtQuick

// The buttons at the foot of a dialog.
Tabs { spacing: 48 }
