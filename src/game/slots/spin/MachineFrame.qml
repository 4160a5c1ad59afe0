import QtQuick
import Kit

// A picture that surrounds the reel window. Only its four sides are drawn, so that the moving reels do not have to be
// painted through its empty middle in every frame.
Item {
    id: frame

    property url source

    component Side: Item {
        id: side

        property alias source: picture.source

        clip: true

        FlatPicture { id: picture; x: -side.x; y: -side.y; width: 1800; height: 1100 }
    }

    anchors.centerIn: parent
    width: 1800
    height: 1100

    Side { width: 1800; height: 160; source: frame.source }
    Side { y: 940; width: 1800; height: 160; source: frame.source }
    Side { y: 160; width: 160; height: 780; source: frame.source }
    Side { x: 1640; y: 160; width: 160; height: 780; source: frame.source }
}
