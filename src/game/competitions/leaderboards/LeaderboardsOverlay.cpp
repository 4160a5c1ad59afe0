/*
 * Loads a ranking and shows it in batches as the player scrolls. Load clears the old rows and
 * sends a request; its reply is parsed into m_rankModels, from which UpdateList makes rows.
 * LateUpdate asks for another batch near the end of the list. m_currentRank is the next rank to be
 * made, counted from 1.
 */
#include "game/competitions/leaderboards/LeaderboardsOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/backend/tarnel/Tarnel.h"
#include "game/framework/audio/AudioManager.h"

namespace game {

namespace {

constexpr std::size_t MAX_ROWS = 100;
constexpr int BATCH_SIZE = 10;
// A share of the scroll range, where 1 would be the very end.
constexpr double NEAR_THE_END = 0.9;

} // namespace

LeaderboardItem::LeaderboardItem(int rank, const LeaderboardData& data)
{
    Root().Set("rank", rank);
    engine::Text(Child("m_rankText")).SetText(fmt::format("{}.", rank));
    engine::Text(Child("m_nameText")).SetText(engine::Strings::ToUpper(data.Name));
    engine::Text(Child("m_valueText")).SetText(data.Value);
    Tools::FetchPicture(Child("m_avatarImage"), data.URL);
}

void LeaderboardsOverlay::Open()
{
    BaseOverlay::Open();
    m_tabs.Select(m_mostChipsToggle);
    MostChipsToggle();
}

void LeaderboardsOverlay::OnTabPicked()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    m_mostChipsToggle.IsSelected() ? MostChipsToggle() : BiggestWinningsToggle();
}

void LeaderboardsOverlay::Load(const std::string& setting)
{
    ClearLeaderboard();
    m_scroll.SetLoading(true);
    TarnelLeaderboards::LoadByUserSetting(setting,
                                          Guard([this, request = ++m_requests](const TarnelCallbackReturn& reply) {
                                              // Only the latest request may fill the list. If the
                                              // player switches tabs while request 1 is pending,
                                              // request 2 raises the counter and the late reply to
                                              // 1 is dropped.
                                              if (request == m_requests)
                                                  LoadLeaderboardCallback(reply);
                                          }));
}

void LeaderboardsOverlay::LoadLeaderboardCallback(const TarnelCallbackReturn& reply)
{
    // After a failure the models stay empty, so the loading sign goes and no rows are made.
    if (reply.GetCallbackType() == CallbackType::SUCCESS)
        ParseRankingsData(reply.GetItems());
    m_scroll.SetLoading(false);
    UpdateList();
}

void LeaderboardsOverlay::ParseRankingsData(const std::vector<TarnelCallbackReturn>& items)
{
    if (items.empty())
        engine::Log::Info("No match found");
    for (const TarnelCallbackReturn& item : items) {
        // Entries with a score of zero are skipped before ranks are given, so they leave no gap in
        // the numbering.
        if (const auto score = item.Get<std::uint64_t>("score"); score > 0 && m_rankModels.size() < MAX_ROWS)
            m_rankModels.push_back(
                {item.Get<std::string>("avatar"), item.Get<std::string>("name"), engine::Strings::Grouped(score)});
    }
}

void LeaderboardsOverlay::LateUpdate()
{
    // While a reply is awaited the models are empty and rank 1 exceeds 0, so nothing is made.
    if (m_currentRank <= std::ssize(m_rankModels) && m_scroll.ScrollPosition() > NEAR_THE_END)
        UpdateList();
}

void LeaderboardsOverlay::UpdateList()
{
    // With 25 models, three calls make ranks 1 to 10, 11 to 20 and 21 to 25; m_currentRank then
    // stands at 26 and further calls add nothing.
    for (int made = 0; made < BATCH_SIZE && m_currentRank <= std::ssize(m_rankModels); ++made, ++m_currentRank)
        engine::Instantiate<LeaderboardItem>(m_scroll.Content(), m_currentRank, m_rankModels[m_currentRank - 1]);
    // The next frame must see the longer list, or it would take the end to be near still.
    m_scroll.UpdateLayout();
}

void LeaderboardsOverlay::ClearLeaderboard()
{
    m_currentRank = 1;
    m_rankModels.clear();
    m_scroll.Clear();
}

} // namespace game
