import QtQuick
import Kit

Page {
    title: "NEWS"
    panelWidth: 1930

    ScrollList { objectName: "m_newsFeedItems"; anchors.fill: parent }
    Column {
        objectName: "m_EmptyNewsFeed"
        anchors.centerIn: parent
        width: parent.width
        spacing: 30

        Picture { width: parent.width; height: 280; sprite: "lobby_news" }
        Body { text: "No news right now. Check back soon!" }
    }
}
