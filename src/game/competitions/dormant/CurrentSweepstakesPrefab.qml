import QtQuick

SweepListCard {}
