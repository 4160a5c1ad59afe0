/*
 * Counts a win up on screen and closes by itself, unless an offer to double it keeps it open. Open
 * stores the amount and decides on the offer before it starts Celebrate, which runs CountTo and
 * then reads whether the offer shows. Watching the advert leads to OnDoubled, which raises the
 * amount, removes the offer and starts Celebrate again. The buttons' state is shared: while they
 * are disabled, Celebrate does not close the overlay.
 */
#include "game/slots/bonus/BigWinOverlay.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/startup/GameLoader.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

constexpr Seconds COUNT_TIME = 5s;
constexpr Seconds LINGER_TIME = 1.5s;
// The comparison is strict, so the offer starts at level 3.
constexpr int LAST_LEVEL_WITHOUT_ADVERTS = 2;

} // namespace

void BigWinOverlay::Open(std::uint64_t p_targetValue, std::uint64_t p_interval, bool p_showDouble)
{
    Open();
    m_targetValue = p_targetValue;
    m_interval = p_interval;
    m_doubleReward.SetActive(p_showDouble && PlayerDataManager::Instance()->Level() > LAST_LEVEL_WITHOUT_ADVERTS &&
                             !SlotsGameController::IsOnTournament());
    StartRoutine(Celebrate());
}

void BigWinOverlay::Close()
{
    // A count that the player cuts short takes its music with it, or its fanfare would come over the next spin.
    AudioManager::Instance()->StopSound("sfx_slots_countup");
    BaseOverlay::Close();
}

Routine BigWinOverlay::Celebrate()
{
    co_await CountTo(m_targetValue, m_interval);
    if (m_doubleReward.IsActive()) {
        // With the offer showing and no automatic closing, the overlay waits for the player.
        // Otherwise the wait is delayClose less the 5 seconds of counting; the 1.5 seconds of
        // lingering come on top.
        if (!GameLoader::Instance()->isAutoClose)
            co_return;
        co_await Wait(GameLoader::Instance()->delayClose - COUNT_TIME);
    }
    // Collect is disabled while an advert is being asked for, and closing then would take the
    // overlay away under it.
    if (m_collect.IsInteractable())
        Close();
}

Routine BigWinOverlay::CountTo(std::uint64_t p_target, std::uint64_t /*p_interval*/)
{
    m_coinParticles.SetActive(true);
    AudioManager::Instance()->PlaySound("sfx_slots_countup");
    // The amount follows the clock and not the number of frames: 2 of 5 seconds into a win of
    // 1,000,000 it shows 400,000.
    for (const Seconds start = engine::Time::Now(); engine::Time::Now() - start < COUNT_TIME;) {
        ShowAmount(
            static_cast<std::uint64_t>((engine::Time::Now() - start) / COUNT_TIME * static_cast<double>(p_target)));
        co_await NextFrame();
    }
    // The last frame falls short of the full time, and the way through double can lose digits, so
    // the exact amount is set at the end.
    ShowAmount(p_target);
    m_coinParticles.SetActive(false);
    Root().Play("counted");
    co_await Wait(LINGER_TIME);
}

void BigWinOverlay::ShowAmount(std::uint64_t amount) const
{
    TargetText.SetText(engine::Strings::Grouped(amount) + (SlotsGameController::IsOnTournament() ? " Points" : ""));
}

void BigWinOverlay::EnableButtons(bool enable) const
{
    m_doubleReward.SetInteractable(enable);
    m_collect.SetInteractable(enable);
}

void BigWinOverlay::OnClickDoubleRewards()
{
    // Blocks a second request and collecting until the outcome; a failure enables both buttons
    // again.
    EnableButtons(false);
    AudioManager::Instance()->PlayDefaultTapSound();
    AdsManager::Instance()->WatchForReward(
        {.placement = AdsManager::BIGWIN_DOUBLE,
         .noVideos = "There are no videos available at the moment. Please try again later",
         .pendingTitle = "Big Win",
         .pendingMessage = "Your reward is pending, you'll receive your reward at a later time.",
         .onFailed = Guard([this] { EnableButtons(true); }),
         .onPending = Guard([this] { m_doubleReward.SetActive(false); })},
        [credit = RewardOverlay::ToAskerOrHere(*this, [this](std::uint64_t coins) { OnDoubled(coins); })](
            const AWSResponseModels::LobbyCoinsDoubleResponseModel& reply) { credit(reply.data.prizeValue); });
}

void BigWinOverlay::OnDoubled(std::uint64_t coins)
{
    EnableButtons(true);
    // With the offer hidden, the new Celebrate closes after its count without waiting for an
    // answer.
    m_doubleReward.SetActive(false);
    m_x2.SetActive(true);
    m_targetValue += coins;
    // The old routine must stop first, or it could write its own count over the new one or close
    // the overlay early. The new count starts from 0 and runs to the raised amount: 1,000,000 with
    // 1,000,000 more ends at 2,000,000.
    StopAllRoutines();
    StartRoutine(Celebrate());
    PlayerDataManager::Instance()->AddCoins(coins);
    // The balance and this sum take just the added coins, while the HUD below gets the whole
    // amount.
    SlotsGameController::Instance()->m_enforceCur3 += static_cast<std::int64_t>(coins);
    // The machine's win shows what the spin has paid in all.
    if (const SlotsHUD* hud = SlotsHUD::Exist())
        hud->UpdateWinnings(m_targetValue);
    EventManager::Instance()->Record_Player_CollectBonus("Free Coins", "Coins", coins, "Big Win Double", 1, "", 0);
}

} // namespace game
