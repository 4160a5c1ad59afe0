import QtQuick
import Kit

SocialRow { headingName: "m_name"; detailName: "m_mutualfriends"; detail: "Mutual friends: "; button: "ADD"; buttonIcon: Icons.addUser }
