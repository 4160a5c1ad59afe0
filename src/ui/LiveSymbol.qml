import QtQuick

// A reel symbol that dances in a glow while it shows. It fills its parent, or `cells` of them downwards.
Item {
    id: symbol

    property alias source: picture.source
    property alias sprite: picture.sprite
    property bool animated: true
    property bool framed: false
    property int cells: 1
    readonly property bool dancing: visible && animated

    width: parent ? parent.width : 0
    height: parent ? parent.height * cells : 0

    Glow { width: parent.width * 1.35; height: parent.height * 1.35; visible: symbol.dancing }
    Card { anchors { fill: parent; margins: 4 } visible: symbol.framed; tint: Colors.pink; highlighted: true }
    FlatPicture {
        id: picture

        property real beat

        anchors.fill: parent
        scale: symbol.dancing ? 1 + beat * 0.12 / symbol.cells : 1
        rotation: symbol.dancing && symbol.cells === 1 ? Math.sin(beat * 2 * Math.PI) * 4 : 0

        Pulse on beat { low: 0; high: 1; period: 900; running: symbol.dancing }
    }
    Sparkles { count: 3 * symbol.cells; size: symbol.width * 0.3; visible: symbol.dancing }
}
