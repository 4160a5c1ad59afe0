#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

class NewsFeedItems;

/// The announcements of the last 30 days, with their actions and promo codes.
class NewsFeedOverlay final : public BaseGameBundleOverlay<NewsFeedOverlay> {
public:
    void Open() override;
    void Close() override;
    void LoadingOff() const { m_list.SetLoading(false); }
    void ShowEmptyNewsFeed() const { m_EmptyNewsFeed.SetActive(true); }

private:
    void Awake() override;

    engine::ScrollList m_list = Child("m_newsFeedItems");
    engine::Node m_EmptyNewsFeed = Child("m_EmptyNewsFeed");
    NewsFeedItems* m_newsFeedItems = nullptr;
};

} // namespace game
