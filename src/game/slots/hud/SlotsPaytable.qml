pragma ComponentBehavior: Bound
import QtQuick
import Kit

Item {
    id: paytable

    property int page: 0

    // A special symbol with what it does.
    component Rule: Card {
        id: rule

        property string iconName
        property alias heading: headingLabel.text
        property alias text: explanation.text
        property alias textName: explanation.objectName
        // Lower, so that a page with more rules still fits.
        property bool compact: false

        width: 820
        height: compact ? 280 : 400

        Picture { objectName: rule.iconName; x: 20; y: rule.compact ? 40 : 70; width: rule.compact ? 200 : 260; height: width }
        Label { id: headingLabel; x: rule.compact ? 240 : 300; y: rule.compact ? 12 : 26; width: 790 - x; height: rule.compact ? 76 : 84; color: Colors.gold; font.weight: Font.ExtraBold; horizontalAlignment: Text.AlignLeft }
        Body { id: explanation; x: headingLabel.x; y: rule.compact ? 92 : 116; width: 790 - x; height: rule.compact ? 172 : 264; size: rule.compact ? 44 : 48; color: Colors.text; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
    }
    // The rules of every machine, and after them the one that it holds.
    component Rules: Grid {
        id: rules

        property string wildText: "Stands in for every symbol but the bonus, the scatter and the prizes."
        property bool compact: false

        columns: 2
        spacing: 24

        Rule { compact: rules.compact; iconName: "wildIcon"; heading: "WILD"; text: rules.wildText; textName: "m_wildText" }
        Rule { compact: rules.compact; iconName: "bonusIcon"; heading: "BONUS"; textName: "m_bonusText" }
        Rule { compact: rules.compact; iconName: "scatterIcon"; heading: "SCATTER"; text: "Get 3, 4 or 5 scatters to win 5, 10 or 15 free spins!" }
    }
    component PrizeRule: Rule {
        id: prizes

        heading: "INSTANT PRIZES"
        text: "Five of one prize symbol on a pay line win a prize!"

        Repeater {
            model: 3

            Picture {
                required property int index

                objectName: "jackpotIcon"
                // Within the room of the other rules' pictures, apart from each other.
                x: (prizes.compact ? [20, 122, 71] : [20, 152, 86])[index]
                y: prizes.compact ? (index < 2 ? 150 : 38) : (index < 2 ? 200 : 56)
                width: prizes.compact ? 98 : 128
                height: width
            }
        }
    }

    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: Colors.scrim }
    MouseArea { anchors.fill: parent }
    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 130 }
        width: 1860
        height: 1150

        PopIn on scale { from: 0.92; running: paytable.visible }

        Item {
            anchors { fill: parent; topMargin: 100; bottomMargin: 150 }

            Grid {
                objectName: "m_symbolPage"
                anchors.centerIn: parent
                columns: 5
                spacing: 20

                Repeater {
                    model: 10

                    Card {
                        objectName: "symbol"
                        width: 330
                        height: 430

                        Picture { objectName: "m_cells"; x: 55; y: 8; width: 220; height: 220 }
                        Column {
                            anchors { centerIn: parent; verticalCenterOffset: 104 }

                            Repeater {
                                model: 4

                                Item {
                                    id: row

                                    required property int index

                                    width: 230
                                    height: 50

                                    Label { height: 50; text: (5 - row.index) + " \u00d7"; size: 46; color: Colors.textSoft }
                                    Label { objectName: "payout"; x: 80; width: 150; height: 50; size: 48; color: Colors.gold; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit }
                                }
                            }
                        }
                    }
                }
            }
            Rules { objectName: "m_featurePage"; anchors.centerIn: parent; PrizeRule {} }
            Rules { objectName: "m_expandedPage"; anchors.centerIn: parent; wildText: "Towers over its reel, and stands in for every symbol but the bonus, the scatter and the prizes."; PrizeRule {} }
            // These machines pay instant prizes too.
            Column {
                objectName: "m_cumulativePage"
                anchors.centerIn: parent
                spacing: 24

                Rules { compact: true; Rule { compact: true; iconName: "cumulativeIcon"; heading: "COLLECT"; textName: "cumulativeText" } }
                PrizeRule { anchors.horizontalCenter: parent.horizontalCenter; compact: true }
            }
            Grid {
                id: lines

                property int count: 0

                objectName: "m_linesPage"
                anchors.centerIn: parent
                columns: count > 50 ? 12 : count > 25 ? 9 : count > 20 ? 7 : 5
                spacing: count > 50 ? 12 : 24
            }
        }
        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 14 }
            height: 150
            text: ["PAYTABLE", "FEATURES", "PAY LINES"][paytable.page]
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }

            RoundButton { objectName: "m_left"; width: 116; icon: Icons.left }
            Body {
                width: 1300
                height: 116
                size: 48
                text: ["Payouts are multiplied by the bet per line", "Bonus and scatter symbols count once on each reel", "Lines pay from the first reel to the right"][paytable.page]
            }
            RoundButton { objectName: "m_right"; width: 116; icon: Icons.right }
        }
        CloseButton { objectName: "m_close" }
    }
}
