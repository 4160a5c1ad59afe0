// The service's start, and interstitials.

#include "game/player/adverts/AdsManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/Profile.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/adverts/InterstitialBumpOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "services/Adverts.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

using services::Adverts;

void AdsManager::Init()
{
    // The manager outlives the scene, and the service starts only once.
    if (!std::exchange(m_started, true)) {
        // Subscribed before Initialize, so that the signal cannot come before there is a listener.
        services::Get<Adverts>().Initialized.Subscribe(this, [this] { RegisterAdverts(); });
        services::Get<Adverts>().Initialize(services::Config().adsSdkKey);
    }

    const PlayerDataManager* player = PlayerDataManager::Instance();
    // What is left of the ad-free time after install. With a cooldown of 600 seconds and a player
    // created 200 seconds ago, 400 remain; for an older player the result is negative and no timer
    // starts.
    const Seconds graceLeft = player->InstallAdCooldown() - (engine::Time::UtcNow() - player->PlayerCreated());
    if (graceLeft > 0s)
        StartCooldownTimer(graceLeft);
}

void AdsManager::DelayedInit(Seconds delay)
{
    // Registers after the delay whether or not the service has sent its Initialized signal.
    Invoke(delay, [this] { RegisterAdverts(); });
}

void AdsManager::RegisterAdverts()
{
    Adverts& adverts = services::Get<Adverts>();
    // Registration can be reached by the signal and by DelayedInit. Dropping the earlier
    // subscriptions first keeps a second run from handling and recording each event twice.
    adverts.Initialized.Unsubscribe(this);
    adverts.InterstitialEvents.Unsubscribe(this);
    adverts.RewardedEvents.Unsubscribe(this);

    SetUserId();
    // Each kind is subscribed to before its first load, so that the result of that load is not
    // missed.
    adverts.InterstitialEvents.Subscribe(this, [this](const services::AdEvent& event) { OnInterstitialEvent(event); });
    LoadInterstitial();
    adverts.RewardedEvents.Subscribe(this, [this](const services::AdEvent& event) { OnRewardedEvent(event); });
    LoadRewardedAd();
}

void AdsManager::SetUserId()
{
    // Repeated before each show, since the id may be saved only after registration. An empty id is
    // never sent, and a known one is not sent again.
    if (const std::string id = engine::Preferences::GetString("playerId"); !id.empty() && id != setPlayerId) {
        services::Get<Adverts>().SetUserId(id);
        setPlayerId = id;
    }
}

void AdsManager::PauseGame(bool paused)
{
    // Pauses are not counted: one call with `false` starts the game again, however many calls with
    // `true` came before.
    engine::Time::SetScale(paused ? 0 : 1);
    if (AudioManager* audio = AudioManager::Instance())
        paused ? audio->SoundOff() : audio->SoundOn();
}

std::string AdsManager::OnThisMachine(const std::string& placement)
{
    return placement + "_" + Profile::CurrentTheme.ShortName();
}

bool AdsManager::InterstitialsAllowed()
{
    // A single purchase is enough to turn interstitials off.
    return !TutorialOverlay::IsTutorialActive() && !DesignHomeTutorialOverlay::IsRunning() &&
           PlayerDataManager::Instance()->PurchaseCount() <= 0 &&
           SwrveManager::IsEnabled("setting_display_interstitials_{0}{1}", true);
}

bool AdsManager::ShowInterstitialAdWithConstraints(const std::string& placement, std::optional<bool> showOverride)
{
    const auto log = [](std::string_view line) {
        Tarnel::Log(fmt::format("AdsManager|ShowInterstitialAdWithConstraints{}", line));
    };
    // Comes before the count, so spins made while interstitials are barred do not bring the next
    // advert closer.
    if (!InterstitialsAllowed())
        return false;

    const PlayerDataManager* player = PlayerDataManager::Instance();
    bool due = true;
    if (placement == SLOT_SPIN) {
        // The spin is counted inside the argument of this log call, so removing the line would
        // stop the counting.
        log(fmt::format("|SLOT_SPIN: numSpins: {}", ++numSpins));
        due = numSpins >= player->NumberSpins();
    }
    // The count goes on during a cooldown. If an advert is due every 10 spins and the tenth falls
    // in the cooldown, the first spin after it shows the advert. An override cannot get past the
    // cooldown.
    if (currentCooldown.IsRunning()) {
        if (due)
            log(fmt::format("|CooldownCheck: would have shown ad for {} placement, but has active cooldown",
                            placement));
        return false;
    }
    // An override of `true` shows an advert however few spins were made, and `false` holds back
    // one that is due. Without an override, placements other than SLOT_SPIN are always due.
    if (!showOverride.value_or(due) || !CanShowInterstitial(placement))
        return false;

    const std::string name = OnThisMachine(placement);
    log(fmt::format(": Showing ad for {} placement, ready True", name));
    if (InterstitialBumpOverlay::ShouldOpen())
        InterstitialBumpOverlay::Instance()->Open([this, name] { ShowInterstitialAd(name); });
    else
        ShowInterstitialAd(name);

    // Starts at once, even while the announcement is still up and the advert has yet to be shown,
    // so that another request in the meantime is held back.
    StartCooldownTimer(player->WatchAdCooldown());
    // The name now ends in the machine's short name, so a test for equality would never match.
    // Adverts at other placements leave the count of spins alone.
    if (engine::Strings::Contains(name, SLOT_SPIN))
        numSpins = 0;
    return true;
}

bool AdsManager::CanShowInterstitial(const std::string&) const
{
    // Readiness belongs to the format as a whole; the placement plays no part in the answer.
    return services::Get<Adverts>().IsReady(Adverts::Format::Interstitial);
}

void AdsManager::ShowInterstitialAd(const std::string& placement)
{
    SetUserId();
    currentInterstitialPlacement = placement;
    // Set from readiness instead of waiting for the Displayed event, because the announcement
    // reads it as soon as this method returns, to decide whether to stay up a little longer.
    m_interstitialDisplaying = CanShowInterstitial(placement);
    services::Get<Adverts>().Show(Adverts::Format::Interstitial, placement);
}

void AdsManager::LoadInterstitial()
{
    services::Get<Adverts>().Load(Adverts::Format::Interstitial, services::Config().interstitialAdUnitId);
}

void AdsManager::StartCooldownTimer(Seconds seconds)
{
    // A pause that the server has made absurdly long must still fit the calendar.
    const auto length =
        std::chrono::round<std::chrono::milliseconds>(std::clamp<Seconds>(seconds, 0s, std::chrono::years(100)));
    const engine::UtcTime end = engine::Time::UtcNow() + length;
    // The later end wins. If a cooldown ends at 12:10, a new one ending at 12:05 is ignored, while
    // one ending at 12:15 replaces it.
    if (currentCooldown.IsRunning() && end <= currentCooldownWillEnd)
        return;
    Tarnel::Log(fmt::format("AdsManager|CooldownTimer: Starting cooldown of {:.2f} seconds", seconds.count()));
    currentCooldown.Stop();
    currentCooldownWillEnd = end;
    // The callback does nothing: the handle is what counts, since IsRunning on it is how the
    // cooldown is tested.
    currentCooldown = Invoke(seconds, [] {});
}

void AdsManager::StartFirstSlotCooldownTimer()
{
    StartCooldownTimer(PlayerDataManager::Instance()->NewMachineAdCooldown());
}

void AdsManager::OnInterstitialEvent(const services::AdEvent& event)
{
    EventManager* events = EventManager::Instance();
    const std::string& unit = services::Config().interstitialAdUnitId;
    const std::string& placement = currentInterstitialPlacement;
    // Shared by both failures and the normal end. A failed load therefore tries again after each
    // delay for as long as loading fails.
    const auto end = [this] {
        m_interstitialDisplaying = false;
        Invoke(RELOAD_DELAY, [this] { LoadInterstitial(); });
    };

    switch (event.kind) {
        using enum services::AdEvent::Kind;
    case Loaded:
        return events->Record_Ad_LoadInterstitial(unit, placement);
    case LoadFailed:
        end();
        return events->Record_Ad_FailedToLoadInterstitial(unit, placement, event.errorCode);
    case DisplayFailed:
        // The game is not started again here. If an announcement paused it, its Close does that
        // once this flag is cleared.
        end();
        return events->Record_Ad_FailedToDisplayInterstitial(unit, placement, event.errorCode);
    case Displayed:
        m_interstitialDisplaying = true;
        PauseGame(true);
        return events->Record_Ad_DisplayInterstitial(unit, placement);
    case Clicked:
        return events->Record_Ad_ClickInterstitial(unit, placement);
    case Hidden:
        // Must come before the announcement is closed, because its Close reads the displaying
        // flag.
        end();
        // Needed even with the Close below, since the announcement may be gone already and only
        // the Displayed event's pause is left to lift.
        PauseGame(false);
        if (InterstitialBumpOverlay* bump = InterstitialBumpOverlay::IfOpen())
            bump->Close();
        return events->Record_Ad_DismissInterstitial(unit, placement);
    case RewardReceived:
        return;
    }
}

} // namespace game
