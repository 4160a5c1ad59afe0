import QtQuick
import Kit

Page {
    z: Layers.system
    title: "HELP CENTER"

    ScrollList { id: articles; objectName: "m_articles"; width: 640; height: parent.height - 250; spacing: 14 }
    Button { objectName: "m_btnContact"; y: articles.height + 24; width: 640; height: 136; icon: Icons.envelope; text: "CONTACT US"; tint: Colors.blue }
    Well {
        anchors { fill: parent; leftMargin: 690; bottomMargin: 90 }

        ScrollList {
            objectName: "m_reader"
            anchors { fill: parent; margins: 44 }

            Body { objectName: "m_txtHeading"; size: Fonts.large; color: Colors.gold; font.weight: Font.Bold; horizontalAlignment: Text.AlignLeft }
            Body { objectName: "m_txtArticle"; size: 50; horizontalAlignment: Text.AlignLeft }
        }
    }
    StandInNote { anchors.bottom: parent.bottom }
}
