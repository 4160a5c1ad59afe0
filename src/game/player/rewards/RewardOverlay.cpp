/*
 * Puts granted coins, diamonds and entries on a popup and moves them into the player's balances.
 * Open stores the three amounts, and Credit, reached from the claim button or from the next Open,
 * takes them out again, so what is stored is what is still owed. ToAskerOrHere wraps another
 * screen's credit function and falls back to this popup.
 */
#include "game/player/rewards/RewardOverlay.h"

#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

std::function<void(std::uint64_t)> RewardOverlay::ToAskerOrHere(const engine::Owner& asker,
                                                                std::function<void(std::uint64_t)> credit)
{
    // The token is read when the coins arrive, not here, so a screen that went away in the
    // meantime is noticed and its credit function is not called.
    return [life = asker.LifeToken(), credit = std::move(credit)](std::uint64_t coins) {
        if (*life == engine::Owner::Life::Alive)
            return credit(coins);
        Instance()->Open("CLAIM", "YOUR REWARD:", coins);
    };
}

void RewardOverlay::Open(std::string_view claim, std::string_view reward, std::uint64_t coins, int diamonds,
                         int entries)
{
    Credit();
    claimBtn.SetText(claim);
    rewardText.SetText(reward);
    coinReward = coins;
    // A negative amount would pass Credit's test for non-zero and reach AddDiamonds, so it becomes
    // 0.
    diamondReward = std::max(0, diamonds);
    entryReward = std::max(0, entries);
    coinRewardGO.SetActive(coinReward > 0);
    coinRewardText.SetText(Tools::ConvertChips(coinReward));
    diamondRewardGO.SetActive(diamondReward > 0);
    diamondRewardText.SetText(std::to_string(diamondReward));
    entryRewardGO.SetActive(entryReward > 0);
    entryRewardText.SetText(std::to_string(entryReward));
    IsClosing() ? ShowAtOnce() : Open();
}

void RewardOverlay::OnClickOkay()
{
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    Credit();
    if (auto* controller = SlotsGameController::Instance())
        controller->ApplyCashWin();
    Close();
}

// An amount is zeroed as it is read, so a second call pays nothing. If 500 coins are showing when
// Open brings 200, the 500 are added once and then 200 are owed.
void RewardOverlay::Credit()
{
    constexpr Seconds FLIGHT = 2s;
    PlayerDataManager* player = PlayerDataManager::Instance();
    const Vec2 from = claimBtn.ScreenPosition();
    if (const std::uint64_t coins = std::exchange(coinReward, 0)) {
        player->AddCoins(coins);
        TopBarHUD::Instance()->SpawnCoins(from, 10, {}, FLIGHT);
    }
    if (const int diamonds = std::exchange(diamondReward, 0)) {
        player->AddDiamonds(diamonds);
        TopBarHUD::Instance()->SpawnDiamond(from, diamonds, {}, FLIGHT);
    }
    if (const int entries = std::exchange(entryReward, 0)) {
        player->AddEntries(entries);
        TopBarHUD::Instance()->SpawnEntry(from, entries, {}, FLIGHT, true);
    }
}

} // namespace game
