/*
 * Shows one of three faces, a countdown, a claim or an offer to speed up, and handles the taps on
 * them. The server's remaining times are stored in PlayerDataManager, turned into end times by
 * UpdateFreeCoins and compared with the clock every second, which picks the face. Claims and
 * speed-ups store new times first and then call UpdateFreeCoins to restart that cycle. Adverts for
 * doubling and speeding up go through AdsManager, which reports back through callbacks.
 */
#include "game/player/bonus/FreeCoinsButton.h"

#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/RewardOverlay.h"

namespace game {

using std::chrono::milliseconds;
using namespace AWSResponseModels;

namespace {

std::string Countdown(milliseconds left)
{
    const std::chrono::hh_mm_ss time(left);
    // Hours appear only when there are any: 125 seconds give "02:05", and 3725 seconds give
    // "1:02:05". Fractions of a second are cut off.
    const std::string text = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
    return left < 1h ? text : fmt::format("{}:{}", time.hours().count(), text);
}

void RecordCoins(std::uint64_t coins, const std::string& placement)
{
    EventManager::Instance()->Record_Player_CollectBonus("Free Coins", "Coins", coins, placement, 1, "", 0);
}

} // namespace

void FreeCoinsButton::UpdateFreeCoins()
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    const engine::UtcTime now = engine::Time::UtcNow();
    // Remaining times become fixed end times, so a late or missed tick cannot make the countdown
    // drift. A negative remainder counts as due now.
    m_claimDue = now + std::max(player->FreeCoinLobbyTimeRemaining(), 0ms);
    m_speedUpDue = now + std::max(player->FreeCoinLobbySpeedUpTimeRemaining(), 0ms);
    // Run by hand because the first tick comes only after a second, and the old face would stay
    // until then.
    DecreaseTime();
    // Without this, each update would leave one more timer ticking.
    m_tick.Stop();
    m_tick = InvokeRepeating(1s, 1s, [this] { DecreaseTime(); });
}

void FreeCoinsButton::DecreaseTime()
{
    // Read from the calendar, which goes on while the game is away or under an advert and its own time stands still.
    const auto until = [now = engine::Time::UtcNow()](engine::UtcTime due) {
        // Rounded up, so that zero means the end has really been reached: with 0.4 ms left the
        // result is 1 ms and the claim does not show early.
        return std::max(std::chrono::ceil<milliseconds>(due - now), 0ms);
    };
    m_span = until(m_claimDue);
    m_spanSpeedUp = until(m_speedUpDue);
    Refresh();
}

void FreeCoinsButton::Refresh()
{
    // A claim that is due wins over the speed-up. With ten minutes to go and the speed-up wait at
    // zero, the speed-up face shows; its timer still counts down to the claim.
    const Face shown = m_span == 0s ? Face::Claim : m_spanSpeedUp == 0s ? Face::SpeedUp : Face::Countdown;
    // Comes first, so that the chosen face exists before its text and visibility are set.
    Make(shown);
    m_timerTextNormal.SetText(Countdown(m_span));
    m_timerTextSpeedUp.SetText(Countdown(m_span));
    m_countdown.SetActive(shown == Face::Countdown);
    m_claimButton.SetActive(shown == Face::Claim);
    m_speedUpButton.SetActive(shown == Face::SpeedUp);
}

void FreeCoinsButton::Make(Face face)
{
    const auto make = [this](std::string_view name) { return engine::Template::Named(name).Instantiate(Root()); };
    // The handle doubles as the mark that a face has been made, so each is made and wired to its
    // tap once, then only shown or hidden.
    if (face == Face::Countdown && !m_countdown) {
        m_countdown = make("FreeCoinsCountdown");
        m_timerTextNormal = m_countdown.Child("m_timerTextNormal");
    } else if (face == Face::Claim && !m_claimButton) {
        m_claimButton = make("FreeCoinsClaim").OnClick(this, &FreeCoinsButton::OnTapFreeCoinsAdvertisement);
    } else if (face == Face::SpeedUp && !m_speedUpButton) {
        m_speedUpButton = make("FreeCoinsSpeedUp").OnClick(this, &FreeCoinsButton::OnTapSpeedUp);
        m_timerTextSpeedUp = m_speedUpButton.Child("m_timerTextSpeedUp");
    }
}

void FreeCoinsButton::OnTapFreeCoinsAdvertisement()
{
    const auto onReply = [this](const Api::Reply<FreeCoinsResponseModel>& reply) {
        // Done before the status is looked at, so the button comes back after a refusal too.
        m_claimButton.SetInteractable(true);
        if (!reply->data.status)
            return PromptOverlay::Instance()->Open("Claim Bonus", "Please try again later to claim your bonus.");

        const FreeCoinsRewardsDataModel& reward = reply->data.rewardsData;
        PlayerDataManager* player = PlayerDataManager::Instance();
        // The plain bonus is paid before the question, so declining or failing the advert costs
        // the player nothing.
        player->AddCoins(reward.prizeValue);
        TopBarHUD::Instance()->SpawnCoins(Root().ScreenPosition(), 10);
        RecordCoins(reward.prizeValue, "Lobby");
        PromptQuestionOverlay::Instance()->Open("Bonus Coins", "Would you like to double your bonus coins?", "YES",
                                                "NO", OnTapDouble);
        // The new waits have to be stored before UpdateFreeCoins, which reads them back from the
        // player data.
        player->SetFreeCoinLobbyTimeRemaining(milliseconds(reward.freeCoinsLobbyTimeRemaining));
        player->SetFreeCoinLobbySpeedUpTimeRemaining(milliseconds(reward.freeCoinsLobbySpeedUpShowIn));
        UpdateFreeCoins();
    };
    // Blocks a second claim while the first is on its way.
    m_claimButton.SetInteractable(false);
    Api::PostBusy<FreeCoinsResponseModel>("rewards/" + Api::PlayerId() + "/FREE_COINS_LOBBY", "", Guard(onReply));
}

void FreeCoinsButton::OnTapDouble()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // No `onFailed` is given, because no button was switched off. The reward's amount is handed to
    // RewardOverlay; no coins are added here.
    AdsManager::Instance()->WatchForReward(
        {.placement = AdsManager::LOBBY_DOUBLE,
         .unfinished = "You failed to finish the ads to claim the reward.",
         .pendingTitle = "Double Bonus",
         .pendingMessage = "Your reward is pending, you'll receive your double reward at a later time."},
        [](const LobbyCoinsDoubleResponseModel& reward) {
            RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", reward.data.prizeValue);
            RecordCoins(reward.data.prizeValue, "Lobby Double");
        });
}

void FreeCoinsButton::OnTapSpeedUp()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // Switched on again by one of two paths: `onSpedUp` after a confirmed watch, or `onFailed`
    // after any failure.
    m_speedUpButton.SetInteractable(false);
    // Carries a life token instead of being wrapped in Guard like `onFailed`, because the new wait
    // must be stored even when this button no longer exists.
    const auto onSpedUp = [life = LifeToken(), this](const LobbyCoinsSpeedUpResponseModel& reward) {
        // When the game has started again under the advert, the server has sped up the claim all the same, and the
        // new bar's button shows it.
        PlayerDataManager::Instance()->SetFreeCoinLobbyTimeRemaining(
            milliseconds(reward.data.freeCoinsLobbyTimeRemaining));
        const TopBarHUD* bar = TopBarHUD::Exist();
        // `this` may be used only while the token says alive. Otherwise the present top bar's
        // button takes over, and without a bar there is nothing to refresh.
        FreeCoinsButton* shown = *life == engine::Owner::Life::Alive ? this : bar ? bar->m_freeCoinsButton : nullptr;
        if (!shown)
            return;
        shown->m_speedUpButton.SetInteractable(true);
        // Read before UpdateFreeCoins, which overwrites `m_span` with the new wait.
        const auto minutes = std::chrono::hh_mm_ss(shown->m_span).minutes().count();
        EventManager::Instance()->Record_Player_SpeedUpBonus("Free Coins", static_cast<int>(minutes), "Lobby");
        shown->UpdateFreeCoins();
    };
    AdsManager::Instance()->WatchForReward<LobbyCoinsSpeedUpResponseModel>(
        {.placement = AdsManager::LOBBY_SPEEDUP,
         .pendingTitle = "Speed Up Bonus",
         .pendingMessage = "Your reward is pending, you'll receive your speed up at a later time.",
         .onFailed = Guard([this] { m_speedUpButton.SetInteractable(true); })},
        onSpedUp);
}

} // namespace game
