/*
 * Runs the main lobby: it loads the hero banners, rotates a portrait and hands over to the other
 * lobbies. Banners pass from LoadBanners through ListBanners, which filters them and requests
 * their pictures, to OnBannerImage, which gives the carousel the list once no picture is
 * outstanding. The click handlers for slots, sweepstakes and tournaments all leave through GoTo,
 * whose routine hides this lobby before the next one opens. Opening this lobby again cancels such
 * a departure.
 */
#include "game/lobby/main/MainMenuOverlay.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Web.h"
#include "game/analytics/SwrveManager.h"
#include "game/backend/api/AWSController.h"
#include "game/backend/api/Api.h"
#include "game/backend/login/CasinoServer.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/framework/screens/BGOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/framework/util/Extension.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/BannerSideScroll.h"
#include "game/lobby/topbar/TopBarHUD.h"

namespace game {

namespace {

struct BannerDataModel {
    std::string startDate;
    std::string url;
    std::string endDate;
    std::string redirection;
    std::string arg1;
    JSON_FIELDS(startDate, url, endDate, redirection, arg1)
};

struct BannerResponseModel {
    std::vector<BannerDataModel> items;
    JSON_FIELDS(items)
};

/// Nothing for a date that cannot be read.
std::optional<engine::UtcTime> ReadBound(const std::string& date, engine::UtcTime unbounded)
{
    // An empty date means no limit on that side, so the caller passes the earliest time for a
    // start and the latest for an end.
    if (date.empty())
        return unbounded;
    const auto count = engine::Strings::ToNumber<std::int64_t>(date);
    return count ? std::optional(engine::Time::FromUnixMilliseconds(*count)) : std::nullopt;
}

bool IsForThisPlayer(std::string_view redirection)
{
    const std::string word = engine::Strings::ToLower(redirection);
    // The redirection has been lowered, so entries in these lists must be in lower case to match.
    // Sign-in links are kept for guests only, and a redirection in neither list is for everyone.
    if (Extension::Contains(std::array{"facebookconnect", "googlelogin", "applelogin"}, word))
        return CasinoServer::IsGuest();
    if (Extension::Contains(std::array{"opencashprizes", "openrecentwinners", "openhowtowincash"}, word))
        return SwrveManager::ShowsInstantWins();
    return true;
}

} // namespace

void MainMenuOverlay::Awake()
{
    sideBannerScroll = Attach<BannerSideScroll>("sideBannerScroll");
    // The lambda lets the default arguments apply, which a pointer to the method would not carry.
    Child("slotsButton").OnClick(this, [this] { OnClickSlots(); });
    Child("tournamentButton").OnClick(this, [this] { OnClickTournament(); });
    Child("designHomeButton").OnClick(this, &MainMenuOverlay::OnClickDesignHome);
    sweepsButton.OnClick(this, [this] { OnClickSweepstakesLobby(); });
}

void MainMenuOverlay::Open()
{
    // A departure still pending would otherwise hide this lobby again and open the other one on
    // top of the player's choice to return.
    m_leaving.Stop();
    Profile::SetGameMode(GameMode::Standby);
    Overlay::Open();
    TopBarHUD::Instance()->UpdateMode();
    UpdateBanners();
    sweepsButton.SetActive(SwrveManager::ShowsInstantWins());
    ShowRandomStellon();
    // Closing only hides the lobby, so a routine from an earlier opening may still run; a second
    // one would change the portrait out of step with it.
    if (!currentRotateStel.IsRunning())
        currentRotateStel = StartRoutine(RotateStellons());
}

void MainMenuOverlay::Close()
{
    SetActive(false);
}

// The exchange stores the new state and returns the old one. Before the first opening the old one
// is empty, which differs from both true and false, so that opening loads the banners too.
void MainMenuOverlay::UpdateBanners()
{
    // A sign-in changes which banners are for this player.
    if (const bool guest = CasinoServer::IsGuest(); std::exchange(m_bannersForGuest, guest) != guest)
        LoadBanners();
}

void MainMenuOverlay::LoadBanners()
{
    AWSController::Instance()->SignedGet("settings", "category=hero",
                                         Guard([this](const engine::Json& reply) { ListBanners(reply); }));
}

void MainMenuOverlay::ListBanners(const engine::Json& reply)
{
    const engine::UtcTime now = engine::Time::UtcNow();
    // A reply that cannot be read counts as an empty list, which clears the carousel further down.
    const auto banners = engine::json::Read<BannerResponseModel>(reply).value_or(BannerResponseModel{});
    news.clear();
    int number = 0;
    for (const BannerDataModel& banner : banners.items) {
        const auto start = ReadBound(banner.startDate, engine::UtcTime::min());
        const auto end = ReadBound(banner.endDate, engine::UtcTime::max());
        // Both bounds are inclusive, and a banner with an unreadable date is left out rather than
        // shown without limit.
        if (!start || !end || now < *start || now > *end)
            continue;
        // The number rises before the player filter, so names may have gaps: if the second of
        // three is not for this player, banner_0 and banner_2 remain. They only need to differ
        // within the list.
        const std::string name = fmt::format("banner_{}", number++);
        if (!IsForThisPlayer(banner.redirection))
            continue;
        // The entry goes in before its picture is requested, because the answer looks it up by
        // name. This also keeps the order of the reply, whichever picture arrives first.
        news.push_back({name, banner.redirection, banner.arg1, banner.url, {}, *start, *end});
        engine::Web::Send({.url = AWSController::slotsDataStorageEndpoint() + banner.url}, this,
                          [this, name](const engine::WebResponse& response) {
                              OnBannerImage(name, response.Succeeded() ? engine::Sprite::Decode(response.body)
                                                                       : engine::Sprite());
                          });
    }
    // No picture is awaited, so the carousel hears of an empty list now.
    if (news.empty())
        sideBannerScroll->SetSideBanners();
}

void MainMenuOverlay::OnBannerImage(const std::string& name, const engine::Sprite& image)
{
    constexpr double TOO_NARROW = 10;
    // Looked up by name, since removing a banner whose picture failed shifts the indices of those
    // after it.
    const auto banner = std::ranges::find(news, name, &RedirectionNews::name);
    if (banner == news.end())
        return;
    // The test for a picture comes first, so that the width is read only from one that was
    // decoded. A width of exactly 10 is still too narrow.
    if (image && image.PixelSize().x > TOO_NARROW)
        banner->image = image;
    else
        news.erase(banner);
    // With three banners of which one fails, the carousel gets the other two when the last answer
    // is in. An empty list passes this test as well, so the carousel is also told when every
    // picture has failed.
    if (std::ranges::all_of(news, [](const RedirectionNews& each) { return static_cast<bool>(each.image); }))
        sideBannerScroll->SetSideBanners();
}

void MainMenuOverlay::ShowRandomStellon()
{
    stelImage.SetSprite(MachineArt::Portrait(Theme::FromValue(engine::Random::Range(0, Theme::Count()))));
    stelImage.Set("away", 0.0);
}

Routine MainMenuOverlay::RotateStellons()
{
    const engine::Tween move{.duration = 0.4s, .ease = Ease::InOutQuad};
    for (;;) {
        co_await Wait(10s);
        TweenProperty(stelImage, "away", 1, move);
        // Longer than the 0.4 s of the slide, so the portrait is swapped only once the old one is
        // away.
        co_await Wait(0.5s);
        ShowRandomStellon();
        // ShowRandomStellon has put the picture back in place; it must start from away again for
        // the slide in to be seen.
        stelImage.Set("away", 1.0);
        co_await TweenProperty(stelImage, "away", 0, move);
    }
}

void MainMenuOverlay::GoTo(GameMode mode, Action openLobby)
{
    LoadingOverlay::Instance()->Play(false, mode);
    // The last choice wins: tapping tournaments while the change to slots is pending stops that
    // routine, so its lobby never opens.
    m_leaving.Stop();
    // On the top bar, because this lobby may be hidden already.
    m_leaving = TopBarHUD::Instance()->StartRoutine([this, mode, openLobby = std::move(openLobby)]() -> Routine {
        Lobby::CloseSubLobbies();
        co_await Wait(0.1s);
        // This lobby stays until no sub-lobby is fading out. The mode is then set and the top bar
        // updated before the new lobby opens, so that its opening code already finds the new mode.
        co_await WaitUntil([] { return !Lobby::IsSubLobbyFadingOut(); });
        Close();
        Profile::SetGameMode(mode);
        TopBarHUD::Instance()->UpdateMode();
        openLobby();
    });
}

void MainMenuOverlay::OnClickSlots(bool silent)
{
    Lobby::PlayTap(silent);
    engine::Preferences::DeleteKey("scrollPos");
    TopBarHUD::Instance()->SetActiveDrawer(true);
    Profile::SetOnTournament(0);
    GoTo(GameMode::SlotsMenu, [] {
        ThemesOverlay::Instance()->Open();
        TopBarHUD::Instance()->OnClickOpenSlots();
    });
}

void MainMenuOverlay::OnClickSweepstakesLobby(bool silent, std::string tab)
{
    Lobby::PlayTap(silent);
    GoTo(GameMode::Sweepstakes, [tab = std::move(tab)] { SweepstakesLobbyCarousel::Instance()->OpenTab(tab); });
}

void MainMenuOverlay::OnClickTournament(bool silent, std::string tab)
{
    Lobby::PlayTap(silent);
    GoTo(GameMode::TournamentLobby, [tab = std::move(tab)] { TournamentLobby::Instance()->OpenTab(tab); });
}

void MainMenuOverlay::OnClickDesignHome()
{
    TopBarHUD::Instance()->OnClickDesignHome();
}

void MainMenuOverlay::SlotsThemeRedirect(std::string_view name)
{
    OnClickSlots();
    // Indices count from 0 and chapters from 1, so the tile at index 2 opens chapter 3.
    MachineSelectionOverlay::Instance()->Open(ThemesOverlay::Instance()->GetThemeIndex(name) + 1);
}

void MainMenuOverlay::NewsRedirection(std::string_view link)
{
    // The names must match exactly, including case; any other link does nothing.
    if (link == "RedirectSlots")
        RedirectSlots();
    else if (link == "RedirectTournament")
        RedirectTournament();
    else if (link == "RedirectMansion")
        RedirectMansion();
}

} // namespace game
