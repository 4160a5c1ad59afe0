/*
 * Keeps a table of jackpots by theme, betting tier and prize, filled from backend replies. Both
 * loads pass their reply through ReadJackpots; the full load only adds entries, while the load for
 * one machine goes through Replace, which overwrites them and then tells the open screens to
 * redraw. The screens read their amounts back through AmountOf, so the table has to be written
 * before they are told.
 */
#include "game/slots/dormant/jackpots/ProgressiveJackpotManager.h"

#include "game/backend/tarnel/TarnelOperations.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/dormant/jackpots/ProgressiveOverlay.h"

namespace game {

namespace {

constexpr const char* GAME_MODE = "Slots";
// The position in this list is cast to BettingTier, so the order must match that enum.
constexpr std::array<std::string_view, 3> TIER_NAMES{"Beginner", "HighLimit", "HighRoller"};

} // namespace

std::vector<JackpotSlotsData> ProgressiveJackpotManager::ReadJackpots(const TarnelCallbackReturn& reply)
{
    std::vector<JackpotSlotsData> jackpots;
    for (const TarnelCallbackReturn& item : reply.GetItems()) {
        // The names become enum values by position: "Major" is found at index 1 and gives
        // PrizeType::Major. An item whose prize or tier name is not in the lists is skipped, and
        // the rest of the reply is still used.
        const auto prize = std::ranges::find(PRIZE_TYPE_NAMES, item.Get<std::string>(PRIZETYPE_TAG));
        const auto tier = std::ranges::find(TIER_NAMES, item.Get<std::string>(BETTING_TAG));
        if (prize == PRIZE_TYPE_NAMES.end() || tier == TIER_NAMES.end())
            continue;
        jackpots.push_back({Theme::FromString(item.Get<std::string>(SUBMODE_TAG)),
                            PrizeType(prize - PRIZE_TYPE_NAMES.begin()), item.Get<std::string>(WINNER_TAG),
                            item.Get<std::int64_t>(CURRENT_PRIZE_TAG), BettingTier(tier - TIER_NAMES.begin())});
    }
    return jackpots;
}

void ProgressiveJackpotManager::LoadAllJackpots()
{
    TarnelJackpot::GetAllJackpot(Guard([this](const TarnelCallbackReturn& reply) {
        if (reply.HasError())
            return NoInternetOverlay::Instance()->Open();
        // try_emplace keeps an entry that is already there, so a full load that answers late does
        // not undo newer amounts from LoadSlotsJackpot.
        for (const JackpotSlotsData& jackpot : ReadJackpots(reply))
            m_slotsJackpot[jackpot.Theme][jackpot.Betting].try_emplace(jackpot.Prize, jackpot);
    }));
}

void ProgressiveJackpotManager::LoadSlotsJackpot(Theme theme)
{
    TarnelJackpot::GetJackpotSubMode(GAME_MODE, theme.Name(), Guard([this](const TarnelCallbackReturn& reply) {
                                         if (!reply.HasError())
                                             Replace(ReadJackpots(reply));
                                     }));
}

void ProgressiveJackpotManager::Replace(const std::vector<JackpotSlotsData>& jackpots)
{
    std::set<PrizeType> won;
    for (const JackpotSlotsData& jackpot : jackpots) {
        // The old entry must be read before it is overwritten below, as a changed winner name is
        // the only sign of a win. A jackpot seen for the first time has no earlier name and does
        // not count as won. The set reports a prize once, even if it was won in two tiers.
        const auto before = GetJackpotSlotsDataPrize(jackpot.Theme, jackpot.Betting, jackpot.Prize);
        if (before && before->WinnerName != jackpot.WinnerName)
            won.insert(jackpot.Prize);
        m_slotsJackpot[jackpot.Theme][jackpot.Betting][jackpot.Prize] = jackpot;
    }
    if (auto* panel = ProgressiveOverlay::Exist()) {
        panel->UpdateDisplay();
        for (const PrizeType prize : won)
            panel->UpdateWinner(prize);
    }
    if (auto* lobby = ThemesOverlay::Exist())
        lobby->UpdateJackpots();
    if (auto* picker = MachineSelectionOverlay::Exist())
        picker->UpdateJackpots();
}

// Reports the win to the backend but leaves the table as it is. The panel's zeros last until its
// next UpdateDisplay, which counts up from them.
void ProgressiveJackpotManager::WinSlotsJackpot(Theme theme, PrizeType prize)
{
    const std::string& name = PlayerDataManager::Instance()->PlayerName();
    TarnelJackpot::UpdateWinner(name.empty() ? "Guest" : name, GAME_MODE, theme.Name(),
                                std::string(PRIZE_TYPE_NAMES.at(static_cast<std::size_t>(prize))), {});
    if (auto* panel = ProgressiveOverlay::Exist())
        panel->UpdateTextDisplays(prize);
}

std::optional<JackpotSlotsData> ProgressiveJackpotManager::GetJackpotSlotsDataPrize(Theme theme, BettingTier tier,
                                                                                    PrizeType prize) const
{
    // This is a copy, so asking for an unknown theme or tier gives an empty map and adds nothing
    // to the table.
    const Prizes prizes = GetSlotsPrizes(theme, tier);
    return prizes.contains(prize) ? std::optional(prizes.at(prize)) : std::nullopt;
}

auto ProgressiveJackpotManager::GetSlotsPrizesByBettingTier(Theme theme) const -> std::map<BettingTier, Prizes>
{
    return m_slotsJackpot.contains(theme) ? m_slotsJackpot.at(theme) : std::map<BettingTier, Prizes>();
}

std::optional<std::int64_t> ProgressiveJackpotManager::AmountOf(Theme theme, BettingTier tier, PrizeType prize)
{
    const auto jackpot = Instance() ? Instance()->GetJackpotSlotsDataPrize(theme, tier, prize) : std::nullopt;
    return jackpot ? std::optional(jackpot->CurrentPrize) : std::nullopt;
}

} // namespace game
