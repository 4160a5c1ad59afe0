/*
 * Fills in what the top bar shows: balances, level, boosters, gift level, the VIP and social
 * buttons and the unread indicators. Callers refresh one item at a time. Coins, experience and
 * boosters go on changing over time, so each keeps a handle to its running work and stops it
 * before starting anew.
 */
#include "game/lobby/topbar/TopBarHUD.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/backend/login/CasinoServer.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/lobby/topbar/EntriesCounter.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/vip/PlayerVipManager.h"
#include "game/slots/hud/SlotsHUD.h"

namespace game {

namespace {

constexpr auto oneSecond = 1s;
constexpr int MYSTERY_GIFT_INTERVAL = 5;

std::uint64_t CoinBalance()
{
    const TournamentHUD* tournament = SlotsHUD::Exist() ? SlotsHUD::Exist()->ShownTournament() : nullptr;
    return Profile::GetOnTournament() > 0 && tournament ? tournament->Coins() : PlayerDataManager::Instance()->Coins();
}

/// In the full width of a balance, which a double does not have.
std::uint64_t Between(std::uint64_t from, std::uint64_t to, long double part)
{
    // The smaller is taken from the larger because the balances are unsigned and a falling one
    // would wrap around. From 1000 to 400 at part 0.5 the way is 300, which gives 700.
    const auto way = static_cast<std::uint64_t>((std::max(from, to) - std::min(from, to)) * part);
    return from < to ? from + way : from - way;
}

} // namespace

void TopBarHUD::UpdateCoins(bool animate)
{
    // A count that is under way is taken over from where it stands.
    m_coinCount.Stop();
    const std::uint64_t from = prevCoinAmount;
    const std::uint64_t to = CoinBalance();
    if (!animate || from == 0 || from == to) {
        ShowCoins(to);
        return;
    }
    // A rise waits a second before it counts, and a fall starts at once. The end reads the balance
    // again, so a change made during the count still shows.
    m_coinCount = TweenValue(0, 1,
                             {.duration = 1s,
                              .delay = to > from ? 1s : 0s,
                              .ease = Ease::OutQuad,
                              .onComplete = [this] { ShowCoins(CoinBalance()); }},
                             [this, from, to](double part) { ShowCoins(Between(from, to, part)); });
}

void TopBarHUD::ShowCoins(std::uint64_t coins)
{
    // Holds the figure on show and not the balance, so that a count stopped halfway goes on from
    // there.
    prevCoinAmount = coins;
    m_coinsText.SetText(engine::Strings::Grouped(coins));
}

void TopBarHUD::UpdateDiamonds()
{
    m_diamondsText.SetText(engine::Strings::Grouped(PlayerDataManager::Instance()->Diamonds()));
}

void TopBarHUD::UpdateExperience()
{
    m_levelText.SetText(std::to_string(PlayerDataManager::Instance()->Level()));
    // A level-up moves the next mystery gift on as well.
    UpdateGiftLevel();
    m_experienceMove.Stop();
    m_experienceMove = StartRoutine(MoveExperienceBar());
}

Routine TopBarHUD::MoveExperienceBar()
{
    const double percentage = PlayerDataManager::Instance()->Percentage();
    // std::clamp lets a NaN through, since its comparisons with one are false, so a NaN is turned
    // into 0 first.
    const double target = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0, 1.0);
    m_expObjects.SetActive(true);
    m_expParticles.SetActive(true);
    for (Seconds elapsed{}; elapsed <= 1s;) {
        co_await NextFrame();
        elapsed += engine::Time::Delta();
        // Each frame starts from the fill reached so far, and the share of the gap it closes grows
        // with time: at 0.4 s it is a fifth, at 1 s a half. That alone need not reach the target,
        // so it is set exactly after the loop.
        m_experienceBar.SetFill(engine::Lerp(m_experienceBar.Fill(), target, elapsed.count() * 0.5));
    }
    m_experienceBar.SetFill(target);
    m_expObjects.SetActive(false);
    m_expParticles.SetActive(false);
}

void TopBarHUD::UpdateDailyEntries(const std::optional<std::string>& shortCode)
{
    m_entriesCounter->Refresh(shortCode.value_or(""));
}

void TopBarHUD::UpdateXPBooster(engine::UtcTime now)
{
    StartBooster(m_expBooster, PlayerDataManager::Instance()->XPBoosterExpirationDate() - now);
}

void TopBarHUD::UpdateDropBooster(engine::UtcTime now)
{
    StartBooster(m_dropBooster, PlayerDataManager::Instance()->DropBoosterExpirationDate() - now);
}

void TopBarHUD::UpdateDiamondBooster(engine::UtcTime now)
{
    StartBooster(m_diamondBooster, PlayerDataManager::Instance()->DiamondBoosterExpirationDate() - now);
}

void TopBarHUD::StartBooster(Booster& booster, std::chrono::milliseconds remaining)
{
    booster.tick.Stop();
    booster.timeSpan = remaining;
    // The time left comes from the caller's now, but the end is set on the engine's clock, which
    // the ticks read: 10 minutes left at 11:53 on that clock end at 12:03.
    booster.endsAt = engine::Time::UtcNow() + remaining;
    // All three badges are made with the first booster that has time left, because UpdateText
    // writes the text of all three.
    if (remaining >= 0s && !booster.badge)
        MakeBoosterBadges();
    booster.badge.SetActive(remaining >= 0s);
    if (remaining < 0s)
        return;
    booster.tick = InvokeRepeating(oneSecond, oneSecond, [this, &booster] {
        // Rounds down, not towards zero: 0.3 ms past the end becomes -1 ms, which ends the
        // booster, where a plain cast would give 0 and keep it for another tick.
        booster.timeSpan = std::chrono::floor<std::chrono::milliseconds>(booster.endsAt - engine::Time::UtcNow());
        UpdateText();
        booster.badge.SetActive(booster.timeSpan >= 0s);
        if (booster.timeSpan < 0s)
            booster.tick.Stop();
    });
    UpdateText();
}

void TopBarHUD::MakeBoosterBadges()
{
    // In the order in which they line up.
    const engine::Node row = engine::Template::Named("BoosterBadges").Instantiate(m_boosterPlace);
    for (Booster* booster : {&m_expBooster, &m_dropBooster, &m_diamondBooster}) {
        booster->badge = row.Child(booster->badgeName);
        booster->text = row.Child(booster->textName);
    }
}

void TopBarHUD::UpdateText()
{
    for (const Booster* booster : {&m_expBooster, &m_diamondBooster, &m_dropBooster}) {
        // An ended booster reads 0:00. 50 hours give 2 DAYS, exactly 24 hours still give 24:00,
        // and 65 minutes give 1:05.
        const auto remaining = std::max(booster->timeSpan, 0ms);
        // A booster of some days keeps its repeat, so that it comes to its last day and ends.
        if (remaining > 24h) {
            booster->text.SetText(fmt::format("{} DAYS", remaining / 24h));
        } else {
            booster->text.SetText(fmt::format("{}:{:02}", remaining / 1h, remaining % 1h / 1min));
        }
    }
}

void TopBarHUD::UpdateGiftLevel()
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    const std::vector<int>& pending = player->MysteryGifts();
    // The next multiple of five above the level, never the level itself: 4 gives 5, and 5 gives
    // 10. While gifts are pending, the last of them is shown instead.
    const int next = (player->Level() / MYSTERY_GIFT_INTERVAL + 1) * MYSTERY_GIFT_INTERVAL;
    m_giftLevelText.SetText(std::to_string(pending.empty() ? next : pending.back()));
    m_giftAnimator.Set("beckoning", !pending.empty());
}

void TopBarHUD::ActivateVIPButton()
{
    const VIPType type = PlayerVipManager::Instance() ? PlayerVipManager::Instance()->vipType : VIPType::BRONZE;
    vipButton.Set("sprite", fmt::format("lobby_vip{}", std::clamp(static_cast<int>(type), 0, 2)));
    vipLock.SetActive(false);
}

void TopBarHUD::InactiveVIPButton()
{
    vipButton.Set("sprite", "lobby_vip2");
    vipLock.SetActive(true);
}

void TopBarHUD::UpdateAvatar(const std::string& url, bool /*isLoggedIn*/)
{
    Tools::FetchPicture(m_avatarImage, url, engine::Sprite::Named("Sprites/cute01"));
}

void TopBarHUD::UpdateSocialImage()
{
    const bool guest = CasinoServer::IsGuest();
    p_socialBtn.Set("sprite", guest ? "lobby_social" : "lobby_inbox");
    p_socialBtn.SetText(engine::Localization::Translate(guest ? "TopBarHUD/SOCIAL" : "TopBarHUD/INBOX"));
}

void TopBarHUD::InitUnreadIndicators()
{
    using std::chrono::days;
    // Compares calendar days in UTC and not a span of 24 hours: at 00:10, a login at 23:50 already
    // belongs to the day before.
    const bool isNewDay =
        floor<days>(engine::Time::UtcNow()) > floor<days>(PlayerDataManager::Instance()->LastLoginDate());
    UpdateAllUnreadIndicators(isNewDay, isNewDay);
}

// An indicator that is given no value stays as it is.
void TopBarHUD::UpdateAllUnreadIndicators(std::optional<bool> news, std::optional<bool> inbox)
{
    if (news)
        newsNotif.SetActive(*news);
    if (inbox)
        socialNotif.SetActive(*inbox);
}

void TopBarHUD::ActivateCollectionNotif(bool on)
{
    collectionNotif.SetActive(on);
}

void TopBarHUD::UpdateNewsCounter(int count)
{
    engine::Preferences::SetInt("newsCounter", count);
}

void TopBarHUD::UpdateGiftsCounter(int count)
{
    engine::Preferences::SetInt("giftsCounter", count);
}

void TopBarHUD::UpdateNewsUnread(int count)
{
    engine::Preferences::SetInt("newsUnreadCounter", count);
}

} // namespace game
