#pragma once

#include "game/framework/Framework.h"
#include "services/SocialGraph.h"

namespace game {

/// One post of the news feed.
class NewsFeedItem final : public engine::Behaviour {
public:
    void BindData(services::SocialActivity post);
    /// Empty for a post that offers none.
    std::string PromoCode() const;
    void SetButtonState(bool claimed, bool started, bool expired) const;
    void SetInteractable(bool on) const;
    void TakeAction();

private:
    /// A value of the button's action, when that is of this type.
    std::string ActionData(std::string_view type, const std::string& key) const;

    engine::Text m_from = Child("m_from");
    engine::Text m_sent = Child("m_sent");
    engine::Text m_message = Child("m_message");
    engine::Image m_image_message = Child("m_image_message");
    engine::Node m_image_messageholder = Child("m_image_messageholder");
    engine::Image m_image_url = Child("m_image_url");
    engine::Button m_button = Child("m_button").OnClick(this, &NewsFeedItem::TakeAction);
    engine::Text m_actionText = Child("m_button");
    services::SocialActivity m_activityPostItem;
};

/// The feed's list of posts. It goes on a `ScrollList`.
class NewsFeedItems final : public engine::Behaviour {
public:
    /// Clears the list and loads it again.
    void GetNewsFeedItems();
    void ClearNewsFeedItems();
    NewsFeedItem* AddNewsFeedItem(const services::SocialActivity& post);
    void RemoveNewsFeedItem(NewsFeedItem* row);
    void RefreshHolder();
    void SetInteractable(bool on) const;
    bool CheckEmpty() const { return checkEmpty; }

private:
    Routine Load();

    engine::ScrollList m_list = Root();
    std::vector<NewsFeedItem*> m_newsFeedItems;
    engine::RoutineHandle m_loading;
    bool checkEmpty = false;
};

} // namespace game
