#pragma once

#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/Profile.h"
#include "game/framework/objects/Managers.h"

namespace game {

enum class PrizeType { Minor, Major, Mega };

/// By `PrizeType`.
inline constexpr std::array<std::string_view, 3> PRIZE_TYPE_NAMES{"Minor", "Major", "Mega"};

/// One progressive jackpot.
struct JackpotSlotsData {
    game::Theme Theme;
    PrizeType Prize{};
    std::string WinnerName;
    std::int64_t CurrentPrize = 0;
    BettingTier Betting{};
};

/// The progressive jackpots that the Tarnel backend keeps, by machine, bet category and prize.
class ProgressiveJackpotManager final : public MonoManager<ProgressiveJackpotManager> {
public:
    using Prizes = std::map<PrizeType, JackpotSlotsData>;

    static constexpr const char* GAMEMODE_TAG = "gameMode";
    static constexpr const char* SUBMODE_TAG = "data";
    static constexpr const char* PRIZETYPE_TAG = "prizeType";
    static constexpr const char* CURRENT_PRIZE_TAG = "currentPrize";
    static constexpr const char* WINNER_TAG = "winnerName";
    static constexpr const char* BETTING_TAG = "betting_category";

    /// Adds the jackpots that the table lacks.
    void LoadAllJackpots();
    /// Replaces those of one machine, and refreshes whatever shows them.
    void LoadSlotsJackpot(Theme theme);
    static void WinSlotsJackpot(Theme theme, PrizeType prize);

    /// Each is empty when the table has no such thing.
    std::optional<JackpotSlotsData> GetJackpotSlotsDataPrize(Theme theme, BettingTier tier, PrizeType prize) const;
    Prizes GetSlotsPrizes(Theme theme, BettingTier tier) const { return GetSlotsPrizesByBettingTier(theme)[tier]; }
    std::map<BettingTier, Prizes> GetSlotsPrizesByBettingTier(Theme theme) const;
    /// Nothing without a manager, too.
    static std::optional<std::int64_t> AmountOf(Theme theme, BettingTier tier, PrizeType prize);

private:
    static std::vector<JackpotSlotsData> ReadJackpots(const TarnelClient::TarnelCallbackReturn& reply);
    void Replace(const std::vector<JackpotSlotsData>& jackpots);

    std::map<Theme, std::map<BettingTier, Prizes>> m_slotsJackpot;
};

} // namespace game
