import QtQuick

// Where one machine's tile goes in the list, as large as the tile, until code makes the tile in it.
Item {
    width: 560
    height: 490
}
