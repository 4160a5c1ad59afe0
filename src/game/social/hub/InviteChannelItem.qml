import QtQuick
import Kit

SocialRow { headingName: "m_name"; sprite: "social_letter"; button: "INVITE"; buttonIcon: Icons.share }
