import QtQuick
import Kit

Page {
    component Footer: Label { anchors.fill: parent; visible: false; size: Fonts.small; color: Colors.textSoft }
    component HubTab: Tab { width: 440 }

    title: "FRIENDS"
    panelWidth: 1940

    Tabs {
        HubTab { objectName: "m_newsfeedTog"; visible: false; text: "NEWS"; Badge { objectName: "m_newsNotif"; visible: false } }
        HubTab { objectName: "m_inboxTog"; icon: Icons.envelope; text: "INBOX"; Badge { objectName: "m_giftsNotif"; visible: false } }
        HubTab { objectName: "m_sendTog"; icon: Icons.gift; text: "GIFTS" }
        HubTab { objectName: "m_suggestedTog"; icon: Icons.addUser; text: "FIND" }
        HubTab { objectName: "m_inviteTog"; icon: Icons.share; text: "INVITE" }
    }
    Well {
        anchors { fill: parent; topMargin: 150; bottomMargin: 76 }

        ScrollList { objectName: "m_scrollRect"; anchors { fill: parent; margins: 28 } spacing: 12 }
        EmptyView { objectName: "m_EmptyNewsFeed"; sprite: "social_mailbox"; text: "There is no news right now." }
        EmptyView { objectName: "m_EmptyInbox"; sprite: "social_mailbox"; text: "Your inbox is empty.\nGifts from friends and prizes you win arrive here." }
        EmptyView { objectName: "m_EmptySend"; sprite: "social_gift"; text: "No friends to send gifts to yet.\nAdd some under FIND!" }
        EmptyView { objectName: "m_EmptySuggestedFriends"; sprite: "social_friends"; text: "No suggestions right now.\nInvite someone to play!" }
        EmptyView { objectName: "m_EmptyInviteChannels"; sprite: "social_letter"; text: "Invitations cannot be sent from this device." }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 60

        Footer { objectName: "m_footer" }
        Footer { objectName: "m_newsfeedFooter"; text: "The news of the last 30 days." }
        Footer { objectName: "m_inboxFooter"; text: "Gifts and prizes wait here for 30 days." }
        Footer { objectName: "m_sendFooter"; text: "Send each friend one gift a day. It costs you nothing!" }
        Footer { objectName: "m_suggestedFooter"; text: "More friends, more gifts." }
        Footer { objectName: "m_inviteFooter"; text: "Spinning is better with friends." }
    }
}
