/*
 * Shows the prize of a new level, pays it on collecting and chooses the popup that follows. Open
 * stores the rewards and pauses the machine; OnClickDouble can raise m_coinPrize through an advert
 * before OnClickCollect pays the total. Collecting hands Close to the coins' flight as its
 * callback, and Close opens at most one further popup, lifting the pause itself only when there is
 * none. The collect button's interactable state decides throughout whether the prize may still be
 * paid.
 */
#include "game/player/rewards/LevelUpOverlay.h"

#include "game/analytics/events/EventManager.h"
#include "game/framework/Profile.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/machines/ThemePopupOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/boosters/SpecialOfferOverlay.h"
#include "game/player/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

using namespace AWSResponseModels;

void LevelUpOverlay::Open(const LevelUpRewardDataModel& rewards, std::optional<LevelUpRewardBoosterDataModel> boosters,
                          std::optional<MysteryGiftDataModel> mysteryGift)
{
    constexpr int LAST_LEVEL_WITHOUT_ADVERTS = 2;

    levelUpData = rewards;
    levelUpData.cur4 = std::max(0, rewards.cur4);
    levelUpBoosterData = std::move(boosters);
    mysteryGiftData = mysteryGift;
    // m_coinPrize is unsigned, so a negative amount must become 0 here or it would turn into a
    // huge prize.
    m_coinPrize = std::max(0, rewards.cur3);
    Open();
    SlotsGameController::SetPaused(true);
    if (auto* hud = SlotsHUD::Exist())
        hud->SetAutoSpinCount(0);
    m_collectBtn.SetInteractable(true);
    AudioManager::Instance()->PlaySound("sfx_bonus");

    m_levelText.SetText(std::to_string(rewards.newLevel));
    m_prizeText.SetText(Tools::ConvertChips(m_coinPrize));
    m_diamondText.SetText(std::to_string(levelUpData.cur4));
    EventManager::Instance()->Record_Player_LevelUp(rewards.newLevel, m_coinPrize, levelUpData.cur4,
                                                    Profile::CurrentTheme.Name());
    // The player store still holds the old level here. With a limit of 2, the offer first appears
    // on the step from level 3 to level 4.
    m_newAdButton.SetActive(rewards.doubleRewards &&
                            PlayerDataManager::Instance()->Level() > LAST_LEVEL_WITHOUT_ADVERTS);
    m_specialOfferButton.SetActive(false);
}

void LevelUpOverlay::OnClickDouble()
{
    // Collecting waits too, or the doubling could be confirmed when there is nothing left to add it to.
    m_newAdButton.SetInteractable(false);
    m_collectBtn.SetInteractable(false);
    AudioManager::Instance()->PlayDefaultTapSound();
    // A failed advert turns both buttons on again, so the plain prize can still be collected. A
    // credited reward arrives in OnDoubled instead.
    AdsManager::Instance()->WatchForReward(
        {.placement = AdsManager::LEVELUP_DOUBLE,
         .noVideos = "There are no videos available at the moment. Please try again later",
         .pendingTitle = "Level Up",
         .pendingMessage = "Your reward is pending, you'll receive your reward at a later time.",
         .onFailed = Guard([this] { EnableButtons(true); }),
         .onPending = Guard([this] { m_newAdButton.SetActive(false); })},
        [credit = RewardOverlay::ToAskerOrHere(*this, [this](std::uint64_t coins) { OnDoubled(coins); })](
            const LobbyCoinsDoubleResponseModel& reply) { credit(reply.data.prizeValue); });
}

void LevelUpOverlay::OnDoubled(std::uint64_t coins)
{
    m_newAdButton.SetActive(false);
    m_collectBtn.SetInteractable(true);
    // Nothing is paid yet, only the prize on show grows: 500 with 500 credited becomes 1000, which
    // OnClickCollect then pays in one sum.
    m_coinPrize += coins;
    m_prizeText.SetText(Tools::ConvertChips(m_coinPrize));
    // The spin's own balance, which is set when this popup has gone, knows nothing of it.
    if (auto* controller = SlotsGameController::Instance())
        controller->m_enforceCur3 += static_cast<std::int64_t>(coins);
    EventManager::Instance()->Record_Player_CollectBonus("Level Up", "Coins", coins, "Level Up Double", 1, "", 0);
}

void LevelUpOverlay::OnClickCollect()
{
    // The back key comes here too, also while an advert or the coins' flight holds the button.
    if (!m_collectBtn.IsInteractable())
        return;
    // Both buttons go off before the payment, so a second press cannot pay again and no doubling
    // can start for a prize that is already paid.
    m_collectBtn.SetInteractable(false);
    m_newAdButton.SetInteractable(false);
    PlayerDataManager::Instance()->AddCoins(m_coinPrize);
    PlayerDataManager::Instance()->AddDiamonds(levelUpData.cur4);
    // Only the coins carry the closing callback. The diamonds get an empty one, so the overlay is
    // closed from a single place.
    TopBarHUD::Instance()->SpawnCoins(m_prizeText.ScreenPosition(), 10, Guard([this] { Close(); }), 1s);
    TopBarHUD::Instance()->SpawnDiamond(m_diamondText.ScreenPosition(), 1, {}, 2s);
    EventManager::Instance()->Record_Player_CollectBonus("Level Up", "Coins", m_coinPrize, "Level Up", 1, "Diamonds",
                                                         levelUpData.cur4);
}

void LevelUpOverlay::Close()
{
    // A repeated call, for example from the coins' flight during closing, would otherwise open a
    // follow-up popup a second time.
    if (!IsActive() || IsClosing())
        return;
    CancelInvokes();
    const int level = PlayerDataManager::Instance()->Level();
    // The order sets the priority: a gift comes before free boosters, and those before a new
    // machine. A gift whose show is false falls through to the next case. In the first three cases
    // the machine stays paused beneath the new popup.
    if (mysteryGiftData && mysteryGiftData->show) {
        MysteryGiftUnlockPopupOverlay::Instance()->Open(*mysteryGiftData);
    } else if (const auto& free = levelUpBoosterData; free && (free->exp || free->drop || free->diamond)) {
        SpecialOfferOverlay::Instance()->OpenTutorial(*free);
    } else if (!SlotsGameController::IsInTutorial() && SlotsDataManager::Instance()->IsNewSlotUnlocked(level)) {
        ThemePopupOverlay::Instance()->Open();
        ThemePopupOverlay::Instance()->ChangeDownloadButton();
    } else {
        SlotsGameController::SetPaused(false);
    }
    Overlay::Close();
}

void LevelUpOverlay::OnClickSpecialOffer() const
{
    SpecialOfferOverlay::Instance()->Open();
    m_specialOfferButton.SetActive(false);
}

// Passing false does more than disable the two buttons: it hides the whole m_buttons node.
void LevelUpOverlay::EnableButtons(bool enable) const
{
    m_newAdButton.SetInteractable(enable);
    m_collectBtn.SetInteractable(enable);
    m_buttons.SetActive(enable);
}

} // namespace game
