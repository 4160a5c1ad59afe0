/*
 * Flies coins, diamonds and entries from a point of the screen to their icons in the top bar, and
 * furniture and collection pieces to the settings button. The three counters share one routine
 * that releases sprites from a pool, waits, runs the callback and empties the pool. That routine
 * runs on the pool, while the fading notice for entries runs on the bar itself.
 */
#include "game/lobby/topbar/TopBarHUD.h"

#include "engine/core/Strings.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/designhome/furniture/FurnitureObject.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/FlyingRewards.h"

namespace game {

namespace {

constexpr int MOST_SPRITES = 10;
constexpr Seconds SPRITE_INTERVAL = 0.1s;

} // namespace

// At most ten sprites fly, whatever the amount: 250 coins send ten, 0.1 s apart. With an amount of
// 0 none flies, yet the wait and the callback still take place. The pool is emptied at the end, so
// the duration has to cover the flight of the last sprite, less the 0.1 s already waited.
Routine TopBarHUD::FlyIn(int amount, Action release, Seconds duration, Action callback, Action emptyPool)
{
    for (int i = 0; i < std::min(amount, MOST_SPRITES); ++i) {
        release();
        co_await Wait(SPRITE_INTERVAL);
    }
    co_await Wait(duration);
    Tools::Run(callback);
    emptyPool();
}

void TopBarHUD::SpawnCoins(Vec2 from, int amount, Action callback, Seconds duration)
{
    AudioManager::Instance()->PlaySound("sfx_claim_coins");
    const auto release = [this, from, to = m_coinIcon.ScreenPosition()] { m_coinPool->ReleaseCoin(from, to); };
    // The pools are always active, so a fly-in runs to its callback even before the bar has opened.
    m_coinPool->StartRoutine(
        FlyIn(amount, release, duration, std::move(callback), [this] { m_coinPool->EmptyPool(); }));
}

void TopBarHUD::SpawnDiamond(Vec2 from, int amount, Action callback, Seconds duration)
{
    const auto release = [this, from, to = m_diamondIcon.ScreenPosition()] { m_diamondPool->ReleaseDiamond(from, to); };
    m_diamondPool->StartRoutine(
        FlyIn(amount, release, duration, std::move(callback), [this] { m_diamondPool->EmptyPool(); }));
}

void TopBarHUD::SpawnEntry(Vec2 from, int amount, Action callback, Seconds duration, bool skipBanner)
{
    m_entryPool->StartRoutine(FlyEntries(from, amount, std::move(callback), duration, skipBanner));
}

Routine TopBarHUD::FlyEntries(Vec2 from, int amount, Action callback, Seconds duration, bool skipBanner)
{
    if (!skipBanner) {
        // An earlier notice may still be fading on the same panel, and both would write its alpha.
        currentShowHideNotifRoutine.Stop();
        currentShowHideNotifRoutine = StartRoutine(ShowEntriesNotice(amount));
        // After this second the notice has faded in, and the entries leave from its icon in place
        // of the caller's point.
        co_await Wait(1s);
        from = Notice().icon.ScreenPosition();
    }
    const auto release = [this, from, to = m_dailyEntriesIcon.ScreenPosition()] {
        m_entryPool->ReleaseEntry(from, to);
    };
    co_await FlyIn(amount, release, duration, std::move(callback), [this] { m_entryPool->EmptyPool(); });
}

Routine TopBarHUD::ShowEntriesNotice(int amount)
{
    constexpr Seconds FADE = 1s;
    constexpr Seconds LENGTH = FADE + 1.5s + FADE;
    const EntriesNotice& notice = Notice();
    notice.title.SetText("ENTRIES EARNED");
    notice.text.SetText("+" + engine::Strings::Grouped(amount));
    notice.panel.SetActive(true);
    for (Seconds elapsed{}; elapsed < LENGTH; elapsed += engine::Time::Delta()) {
        // The lowest of the three gives the fade in, the hold and the fade out: 0.5 s gives 0.5, 2
        // s gives 1, and 3.25 s of the 3.5 s gives 0.25.
        notice.panel.SetAlpha(std::min({elapsed, FADE, LENGTH - elapsed}) / FADE);
        co_await NextFrame();
    }
    notice.panel.SetActive(false);
}

const TopBarHUD::EntriesNotice& TopBarHUD::Notice()
{
    // Made on first use and kept, so the reference that ShowEntriesNotice holds across frames
    // stays valid.
    if (!m_entriesNotice) {
        const engine::Node panel = engine::Template::Named("EntriesNotice").Instantiate(m_rewardPlace);
        m_entriesNotice = EntriesNotice{panel, panel.Child("m_rewardIcon"), panel.Child("m_rewardTitle"),
                                        panel.Child("m_rewardText")};
    }
    return *m_entriesNotice;
}

void TopBarHUD::AnimateFurniture(FurnitureType type, FurnitureClass furnitureClass, Vec2 from)
{
    m_furnitureAnimation->Animate(from, m_settingsButton.ScreenPosition(),
                                  DesignHomeManager::GetFurnitureIcon(type, furnitureClass));
}

void TopBarHUD::AnimateCollection(CollectiblesType type, int index, Vec2 from)
{
    m_furnitureAnimation->Animate(from, m_settingsButton.ScreenPosition(),
                                  CollectiblesManager::Instance()->GetCollectionIcons(type, index));
}

} // namespace game
