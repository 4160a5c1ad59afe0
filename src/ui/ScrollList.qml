// A Loader of Qt 6.4 cannot make a bound component, so the parts that loaders make here reach the others unqualified.
// qmllint disable unqualified
import QtQuick

// A scrolling column, row (`horizontal`) or grid (`lanes` above 1), with its loading and empty markers.
Item {
    id: list

    default property alias rows: grid.data
    property bool horizontal: false
    property int lanes: 1
    property alias spacing: grid.spacing
    property alias padding: grid.padding
    property alias interactive: view.interactive
    property bool loading: false
    property string emptyText
    readonly property real range: Math.max(0, horizontal ? view.contentWidth - width : view.contentHeight - height)
    readonly property real position: range > 0 ? (horizontal ? view.contentX : view.contentY) / range : 0

    signal scrolled

    function scrollTo(fraction: real) {
        view.cancelFlick();
        view.contentX = horizontal ? fraction * range : 0;
        view.contentY = horizontal ? 0 : fraction * range;
    }

    onPositionChanged: scrolled()

    Flickable {
        id: view
        anchors.fill: parent
        clip: true
        contentWidth: grid.width
        contentHeight: grid.height
        flickableDirection: list.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        maximumFlickVelocity: 8000
        flickDeceleration: 4000

        Grid {
            id: grid
            objectName: "content"
            // A row of a plain column takes `width: parent.width`.
            width: list.horizontal ? implicitWidth : list.width
            height: list.horizontal ? list.height : implicitHeight
            columns: list.horizontal ? -1 : list.lanes
            rows: list.horizontal ? list.lanes : -1
            flow: list.horizontal ? Grid.TopToBottom : Grid.LeftToRight
            spacing: 20
        }
        // A mouse's wheel turns one way only, and a list that runs across would take nothing from it.
        WheelHandler {
            enabled: list.horizontal && view.interactive
            orientation: Qt.Vertical
            onWheel: event => {
                view.cancelFlick();
                view.contentX = Math.max(0, Math.min(list.range, view.contentX - event.angleDelta.y / 120 * list.width / 4));
            }
        }
    }
    Rectangle {
        x: list.width + 8
        y: Math.max(0, Math.min(1, list.position)) * (list.height - height)
        width: 12
        height: Math.max(80, list.height * list.height / (list.height + list.range))
        visible: !list.horizontal && list.range > 0
        radius: 6
        color: Colors.lilac
    }
    // The markers are made only while they show: most lists show neither for long, and many are made hidden.
    Loader { anchors.centerIn: parent; active: list.loading; sourceComponent: Spinner {} }
    Loader {
        anchors.centerIn: parent
        active: list.emptyText && !list.loading && grid.visibleChildren.length === 0
        sourceComponent: Body { width: list.width * 0.8; text: list.emptyText }
    }
}
