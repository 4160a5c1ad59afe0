/*
 * Fills an inbox row from a message and marks it as read. BindData has to come first, as the other
 * methods work on the stored model and user id.
 */
#include "game/lobby/dormant/NewsItem.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/backend/tarnel/Tarnel.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

void NewsItem::BindData(NewsModel model)
{
    m_model = std::move(model);
    user_id = Tarnel::CurrentUser ? Tarnel::CurrentUser->GetField<int>("id") : 0;
    m_titleUI.SetText(m_model.title);
    m_messageUI.SetText(engine::Strings::Replace(m_model.message, "|", "\n"));
    m_dateUI.SetText(engine::Time::Format(m_model.datetime, "%m-%d-%Y"));
    UpdateStatus();
}

void NewsItem::UpdateStatus() const
{
    Root().Set("read", Status() == "read");
    m_buttonTxt.SetText(Status() == "read" ? "READ" : "OPEN");
}

void NewsItem::MarkAsRead()
{
    // The stored status changes first, because both the call to the inbox and the redraw below
    // read it through Status(). The row does not wait for the reply.
    SetStatus("read");
    Tarnel::Inbox.UpdateStatus(user_id, Id(), Status(), [](const TarnelCallbackReturn&) {});
    UpdateStatus();
    const int unread = engine::Preferences::GetInt("giftsCounter") - 1;
    InboxOverlay::Instance()->UpdateNewsNotif(unread);
    TopBarHUD::Instance()->UpdateNewsCounter(unread);
}

} // namespace game
