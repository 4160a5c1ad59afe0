/*
 * Declares an inbox message and the row that shows it. The row keeps its own copy, so marking it
 * as read leaves the caller's model as it was.
 */
#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A message of the Tarnel inbox.
struct NewsModel {
    int id = 0;
    std::string title;
    std::string message;
    std::string type;
    // The row tells only "read" apart; other text counts as open.
    std::string status;
    engine::UtcTime datetime;
};

/// The older inbox's row for a message.
class NewsItem final : public engine::Behaviour {
public:
    void BindData(NewsModel model);
    void UpdateStatus() const;
    void MarkAsRead();

    const std::string& Status() const { return m_model.status; }
    // Changes the row's copy alone; UpdateStatus redraws it, and MarkAsRead also tells the inbox.
    void SetStatus(std::string status) { m_model.status = std::move(status); }
    int Id() const { return m_model.id; }
    const std::string& Title() const { return m_model.title; }
    const std::string& Message() const { return m_model.message; }

private:
    engine::Text m_titleUI = Child("m_titleUI");
    engine::Text m_messageUI = Child("m_messageUI");
    engine::Text m_dateUI = Child("m_dateUI");
    engine::Text m_buttonTxt = Child("m_button").OnClick(this, &NewsItem::MarkAsRead);
    NewsModel m_model;
    // 0 when there was no current user at the time of BindData.
    int user_id = 0;
};

} // namespace game
