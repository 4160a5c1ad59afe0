/*
 * Offers the gift in three steps: Open keeps the gift's data and shows the level, the tap picks a
 * briefcase from both and hands it to the gacha overlay with Close as its callback, and Close
 * decides how play goes on.
 */
#include "game/player/briefcases/MysteryGiftUnlockPopupOverlay.h"

#include "game/analytics/events/EventManager.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/player/briefcases/GachaOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

constexpr int DESIGN_HOME_TUTORIAL_LEVEL = 5;

} // namespace

void MysteryGiftUnlockPopupOverlay::Open(const AWSResponseModels::MysteryGiftDataModel& data)
{
    mysteryGiftData = data;
    m_level.SetText(std::to_string(PlayerDataManager::Instance()->Level()));
    m_messageText.SetText("TAP TO CLAIM");
    Open();
}

void MysteryGiftUnlockPopupOverlay::OnTapCollect()
{
    const int level = PlayerDataManager::Instance()->Level();
    EventManager::Instance()->Record_Bonus_ClaimMysteryGift(level);
    // With a silver level of 10 and a gold level of 20, level 9 gives 1, levels 10 to 19 give 2
    // and level 20 gives 3.
    const int metal = level < mysteryGiftData.config.silverLevel  ? 1
                      : level >= mysteryGiftData.config.goldLevel ? 3
                                                                  : 2;
    m_collectButton.SetInteractable(false);
    GachaOverlay::Instance()->OpenBriefcase(metal, true, Guard([this] { Close(); }));
}

void MysteryGiftUnlockPopupOverlay::Close()
{
    // Without this a repeated call would open the tutorial or unpause the machine twice.
    if (!IsActive() || IsClosing())
        return;
    Overlay::Close();
    if (PlayerDataManager::Instance()->Level() == DESIGN_HOME_TUTORIAL_LEVEL)
        DesignHomeTutorialOverlay::Instance()->Open();
    else
        SlotsGameController::SetPaused(false);
}

} // namespace game
