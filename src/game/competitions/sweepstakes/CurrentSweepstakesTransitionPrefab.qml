import QtQuick
import Kit

SweepListCard {
    PrimaryButton { objectName: "ButtonObject"; x: parent.width - 520; y: 44; text: "ENTER NOW" }
    Body { objectName: "MultiText"; x: parent.width - 550; y: 16; width: 526; height: 198; size: 42; lineHeight: 1.05 }
}
