/*
 * Shows one pool of entries at a time, as an icon and a number. Refresh takes the pools from the
 * player's data, cuts short a running count and turn, picks a pool and brings the number to its
 * total. With several pools it also keeps Cycle running, which turns to another pool every 7.5
 * seconds. Both work on the same list, index and shown number.
 */
#include "game/lobby/topbar/EntriesCounter.h"

#include "engine/core/Strings.h"
#include "game/framework/Profile.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

constexpr Seconds cycleEntriesTiming = 7.5s;
constexpr Seconds HALF_TURN = 0.25s;

} // namespace

// Takes the first pool whose code starts with "ALL_" and the first that contains the current
// theme's short name, or all pools when neither exists. For a theme "FOO", the codes ALL_A, ALL_B
// and X_FOO give ALL_A and X_FOO.
std::vector<EntriesCounter::Pool> EntriesCounter::PoolsOfMachine(const std::vector<Pool>& pools)
{
    std::vector<Pool> chosen;
    const auto takeFirst = [&](const auto& matches) {
        if (const auto pool = std::ranges::find_if(pools, matches, &Pool::shortCode); pool != pools.end())
            chosen.push_back(*pool);
    };
    takeFirst([](const std::string& code) { return code.starts_with("ALL_"); });
    if (const Theme theme = Theme::FromChapter(Profile::GetCurrentChapter()); theme != Theme::None)
        takeFirst([theme](const std::string& code) { return engine::Strings::Contains(code, theme.ShortName()); });
    return chosen.empty() ? pools : chosen;
}

void EntriesCounter::Refresh(std::string_view shortCode)
{
    displayedEntries = PlayerDataManager::Instance()->DisplayEntries();
    m_dailyEntriesStelImage.SetActive(!displayedEntries.empty());
    m_count.Stop();
    StopTurn();
    if (displayedEntries.empty()) {
        currentCycleEntryRoutine.Stop();
        Show(0);
        return;
    }

    const bool inMachine = Profile::GetGameMode() == GameMode::Slots;
    if (inMachine) {
        currentCycleEntryRoutine.Stop();
        displayedEntries = PoolsOfMachine(displayedEntries);
    }
    // The list may have shrunk since the last call, so an index of 5 with 3 pools becomes 2. The
    // division is valid because the empty list has already returned.
    currentDisplayedEntryIndex %= displayedEntries.size();
    const auto asked = std::ranges::find_if(displayedEntries, [shortCode](const Pool& pool) {
        return engine::Strings::Contains(pool.shortCode, shortCode);
    });
    // Every code contains the empty string, so without the first test a plain refresh would jump
    // to the first pool each time.
    if (!shortCode.empty() && asked != displayedEntries.end())
        currentDisplayedEntryIndex = asked - displayedEntries.begin();

    const Pool& pool = displayedEntries[currentDisplayedEntryIndex];
    ShowIcon(pool);
    // Another pool's number is no start for this one's count, which would run down from it as entries come in.
    if (std::exchange(m_shownPool, pool.gameId) != pool.gameId)
        Show(0);
    // Outside a machine, a number at 0 jumps straight to the total; in a machine, going from 0 to
    // 40 waits 2 seconds and then counts for 1.
    if (m_shown == pool.totalEntries || (m_shown == 0 && !inMachine))
        Show(pool.totalEntries);
    else
        CountTo(pool.totalEntries, {.duration = 1s, .delay = 2s, .ease = Ease::OutQuad});
    if (displayedEntries.size() > 1 && !currentCycleEntryRoutine.IsRunning())
        currentCycleEntryRoutine = StartRoutine(Cycle());
}

Routine EntriesCounter::Cycle()
{
    for (;;) {
        co_await Wait(cycleEntriesTiming);
        // The pool is copied, because a refresh may replace the list before the turn ends. The
        // index runs past the end and is wrapped at use: with 3 pools, 3 gives the first.
        const Pool pool = displayedEntries[currentDisplayedEntryIndex++ % displayedEntries.size()];
        const auto flip = [this](double degrees) { m_dailyEntriesStelImage.SetFlip(degrees); };
        // Swaps the icon at 90 degrees, between the two halves of the turn.
        const auto turnBack = [this, pool, flip] {
            ShowIcon(pool);
            m_turn = TweenValue(90, 0, {.duration = HALF_TURN, .delay = 0.01s}, flip);
        };
        m_turn = TweenValue(0, 90, {.duration = HALF_TURN, .onComplete = turnBack}, flip);
        m_shownPool = pool.gameId;
        Show(0);
        CountTo(pool.totalEntries, {.duration = 0.5s, .ease = Ease::OutQuad});
    }
}

void EntriesCounter::StopTurn()
{
    // Left to run, a turn that an update cut short would end on the icon of the pool that it was turning to, beside
    // the count of the pool that the update shows.
    m_turn.Stop();
    m_dailyEntriesStelImage.SetFlip(0);
}

void EntriesCounter::ShowIcon(const Pool& pool) const
{
    if (const engine::Sprite icon = pool.IconSprite())
        m_dailyEntriesStelImage.SetSprite(icon);
}

void EntriesCounter::Show(int count)
{
    m_shown = count;
    m_dailyEntriesText.SetText(engine::Strings::Grouped(count));
}

void EntriesCounter::CountTo(int target, engine::Tween tween)
{
    // Two counts at once would both write the number. The new one starts from what is shown:
    // stopped at 30, a count to 80 goes on from 30.
    m_count.Stop();
    m_count = TweenValue(m_shown, target, std::move(tween),
                         [this](double count) { Show(static_cast<int>(std::lrint(count))); });
}

} // namespace game
