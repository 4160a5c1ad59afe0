/*
 * Works out an app link's prize, pays it to the player and shows the sum, then runs the caller's
 * callback on closing.
 */
#include "game/player/dormant/FreeCoinsOverlay.h"

#include "game/analytics/dormant/Applinking.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void FreeCoinsOverlay::OpenReward(const RewardData&, const LinkData& link, Action onClosed)
{
    const auto coins = engine::Strings::ToNumber<std::uint64_t>(link.prize_value()).value_or(0);
    // Unreadable text counts as 0 coins but as a multiplier of 1, so 500 coins still pay 500.
    const std::uint64_t total = coins * engine::Strings::ToNumber<std::uint64_t>(link.prize_multiplier()).value_or(1);
    m_baseCoinstxt.SetText(Tools::ConvertChips(coins));
    m_SpecialMultipliertxt.SetText("x" + link.prize_multiplier());
    m_totalCoinstxt.SetText(Tools::ConvertChips(total));
    PlayerDataManager::Instance()->AddCoins(total);
    callback = std::move(onClosed);
    Open();
}

void FreeCoinsOverlay::Close()
{
    Overlay::Close();
    // The exchange empties callback before it runs, so closing again cannot run it twice.
    Tools::Run(std::exchange(callback, {}));
}

} // namespace game
