/*
 * Runs a booster offer from opening to closing, either free after a level-up or paid in diamonds.
 * Both forms pass through Offer, which stores the type, the hours and whether it is free; the
 * purchase and Close later act on those fields. The free form pauses the slot machine, and Close
 * either resumes it or leaves it paused behind the popup for a new machine.
 */
#include "game/player/boosters/SpecialOfferOverlay.h"

#include "engine/core/Random.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/ConfirmationOverlay.h"
#include "game/lobby/machines/ThemePopupOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

constexpr int PRICE_IN_DIAMONDS = 5;
constexpr int PAID_HOURS = 1;

} // namespace

void SpecialOfferOverlay::OpenTutorial(const AWSResponseModels::LevelUpRewardBoosterDataModel& levelUpBoosterData)
{
    // The order of this list decides which booster is offered when the level-up holds several: EXP
    // comes before DROP, and DROP before DIAMOND.
    for (const auto& [type, booster] : {std::pair{BoosterType::EXP, levelUpBoosterData.exp},
                                        {BoosterType::DROP, levelUpBoosterData.drop},
                                        {BoosterType::DIAMOND, levelUpBoosterData.diamond}}) {
        if (booster) {
            Offer(type, booster->boostDurationHours, true);
            // Returning here keeps a second booster from replacing the offer just opened. The
            // pause lasts until Close.
            return SlotsGameController::SetPaused(true);
        }
    }
}

void SpecialOfferOverlay::Open()
{
    const int kinds = static_cast<int>(BoosterManager::KINDS.size());
    Offer(static_cast<BoosterType>(engine::Random::Range(0, kinds)), PAID_HOURS, false);
}

void SpecialOfferOverlay::Offer(BoosterType type, int hours, bool isFree)
{
    randomOffer = type;
    m_hours = hours;
    // Must be set before setActiceObjs, which reads it to show or hide the tutorial.
    isOnTutorial = isFree;
    Root().Set("kind", static_cast<int>(type));
    Root().Set("hours", hours);
    buyBtn.SetText(std::to_string(PRICE_IN_DIAMONDS));
    freeBtn.SetActive(isFree);
    buyBtn.SetActive(!isFree);
    closeBtn.SetActive(!isFree);
    setActiceObjs();
    Overlay::Open();
}

void SpecialOfferOverlay::SpecialBoosterConfirmation()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // A free offer costs nothing, so it skips the confirmation.
    if (isOnTutorial)
        return OnClickPurchase();
    ConfirmationOverlay::Instance()->Open("Purchase Booster?", "Are you sure?", Guard([this] { OnClickPurchase(); }),
                                          Guard([this] { Close(); }));
}

void SpecialOfferOverlay::OnClickPurchase()
{
    // The buttons and the confirmation can both lead here, so a call during closing must not grant
    // or charge a second time.
    if (IsClosing())
        return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    BoosterManager::AddHours(randomOffer, m_hours);
    EventManager::Instance()->Record_Booster_Track(BoosterManager::ReportName(randomOffer), 1, "Special Offer",
                                                   player->Level());
    if (!isOnTutorial)
        player->MinusDiamonds(PRICE_IN_DIAMONDS);
    (isOnTutorial ? freeBtn : buyBtn).SetInteractable(false);
    // Comes last because Close resets isOnTutorial, which the charge and the choice of button
    // above still need.
    Close();
}

void SpecialOfferOverlay::Close()
{
    if (IsClosing())
        return;
    // The new machine's popup holds the machine in turn, as it does after a level-up without an offer: a free spin
    // would otherwise start behind it.
    if (std::exchange(isOnTutorial, false) &&
        SlotsDataManager::Instance()->IsNewSlotUnlocked(PlayerDataManager::Instance()->Level())) {
        ThemePopupOverlay::Instance()->Open();
        ThemePopupOverlay::Instance()->ChangeDownloadButton();
    } else {
        SlotsGameController::SetPaused(false);
    }
    Overlay::Close();
}

} // namespace game
