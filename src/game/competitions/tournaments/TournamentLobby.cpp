/*
 * Runs the lobby screen: three lists that load themselves, the tabs over them and the ways in from
 * links, a machine or a finished broadcast. Awake ties each list to its query and row type. Open
 * empties the lists and AdjustToggles then asks them to fetch again, so the order of those two
 * steps matters. OpenForRebuy skips the lists and goes straight to JoinTournament, while
 * JoinTournamentFromBroadcast searches the records kept in m_running.
 */
#include "game/competitions/tournaments/TournamentLobby.h"

#include "engine/core/Strings.h"
#include "game/analytics/SwrveManager.h"
#include "game/competitions/broadcasts/BroadcastOverlay.h"
#include "game/competitions/lists/LazyList.h"
#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/competitions/tournaments/TournamentRows.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/lobby/main/LoopingPager.h"

namespace game {

void TournamentLobby::Awake()
{
    constexpr const char* LISTS = "tournaments/list/";

    activeTournaments = Attach<LazyList>("activeTournaments");
    activeTournaments->SetSource<ActiveTournamentsResponseModel>(LISTS, "type=active", [this](const auto& reply) {
        // The records are kept beside the rows because JoinTournamentFromBroadcast needs the data
        // itself. A failed reply leaves the previous records in place.
        if (reply)
            m_running = reply->data;
        // Running tournaments are compared by rising end time, while past results and winners use
        // std::greater on their dates.
        activeTournaments->AddRows<TournamentItem>(reply->data, std::less(), &ActiveTournamentDataModel::endEpoch);
    });
    pastTournaments = Attach<LazyList>("pastTournaments");
    pastTournaments->SetSource<PastTournamentsResponseModel>(
        LISTS, "type=player-history&playerid=" + Api::PlayerId(), [this](const auto& reply) {
            pastTournaments->AddRows<TournamentHistoryItem>(reply->data, std::greater(),
                                                            &PastTournamentDataModel::created);
        });
    tournamentWinners = Attach<LazyList>("tournamentWinners");
    tournamentWinners->SetSource<TournamentWinnersResponseModel>(
        LISTS, "type=recent-winners", [this](const auto& reply) {
            tournamentWinners->AddRows<TournamentWinnerItem>(reply->data, std::greater(), &WinnerIdentity::dateWon);
        });
    m_info = Attach<LoopingPager>("m_info");

    // Zero adverts watched means that the full fee is due.
    Child("m_btnPay").OnClick(this, [this] { OnPay(0); });
    m_btnWatch.OnClick(this, &TournamentLobby::OnWatch);
    Child("m_btnCloseCost").OnClick(this, &TournamentLobby::OnCloseCostPopup);
}

void TournamentLobby::OpenTab(std::string_view tab)
{
    // Trimmed and lowered, so " History " picks the same tab as "history".
    const std::string word = engine::Strings::ToLower(engine::Strings::Trim(tab));
    // "broadcasts" has no tab of its own: it falls through to the running tournaments, and the
    // broadcast overlay is opened as well.
    m_tabs.Select(word == "recentwinners" ? m_winnersToggle
                  : word == "howtoplay"   ? m_infoToggle
                  : word == "history"     ? m_historyToggle
                                          : m_tournamentToggle);
    if (word == "broadcasts")
        BroadcastOverlay::Instance()->Open();
    // Undoes the hiding that OpenForRebuy may have left behind.
    main.SetActive(true);
    Open();
}

void TournamentLobby::Open()
{
    costPopup.SetActive(false);
    m_info->ShowPage(0);
    if (!SwrveManager::ShowsInstantWins()) {
        m_winnersToggle.SetActive(false);
        m_infoToggle.SetActive(false);
    }
    Show();
    // Has to come before AdjustToggles, whose FetchIfEmpty would otherwise find the old rows and
    // keep them.
    for (const LazyList* list : {activeTournaments, pastTournaments, tournamentWinners})
        engine::ScrollList(list->Root()).Clear();
    AdjustToggles();
}

void TournamentLobby::Show()
{
    // A link that leads here from here has only just closed the lobby.
    if (IsClosing())
        ShowAtOnce();
    BaseOverlay::Open();
}

// Calls Show and not Open, so the lists are neither cleared nor fetched for a popup that covers a
// machine. The tournament is taken by value and moved into the delayed call, which runs after this
// method has returned.
void TournamentLobby::OpenForRebuy(ActiveTournamentDataModel tournament)
{
    main.SetActive(false);
    Show();
    Invoke(0.25s, [this, tournament = std::move(tournament)] { JoinTournament(tournament, false); });
}

void TournamentLobby::OnTabPicked() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    AdjustToggles();
}

void TournamentLobby::AdjustToggles() const
{
    for (LazyList* list : {activeTournaments, pastTournaments, tournamentWinners})
        list->FetchIfEmpty();
}

// The id is passed by value because the routine outlives the call that started it. The lobby may
// be missing at the start or go away during the wait; in both cases the wait ends, the offers stay
// empty and the player just gets the thanks.
Routine TournamentLobby::JoinTournamentFromBroadcast(std::string stelId)
{
    const engine::Ref<TournamentLobby> lobby = Exist();
    // Fetches afresh, so that a tournament started during the broadcast can be found.
    if (lobby)
        lobby->activeTournaments->Fetch();
    co_await WaitUntil([lobby] { return !lobby || !lobby->activeTournaments->IsLoading(); });

    std::vector<ActiveTournamentDataModel> offers = lobby ? lobby->m_running : std::vector<ActiveTournamentDataModel>();
    std::erase_if(offers, [&](const auto& tournament) { return tournament.stelId != stelId; });
    if (offers.empty()) {
        PromptOverlay::Instance()->Open("Broadcast Ended", "Thanks for joining the broadcast!");
        co_return;
    }
    // Sorts by start and then by end, so the last one is the newest. The pairs (100, 500), (200,
    // 600) and (200, 400) end with (200, 600).
    std::ranges::stable_sort(
        offers, {}, [](const auto& tournament) { return std::pair(tournament.startEpoch, tournament.endEpoch); });
    // The lobby can be used without a test here, since offers that are not empty can only have
    // come from it.
    PromptQuestionOverlay::Instance()->Open(
        "Broadcast Ended",
        fmt::format("Thanks for joining the broadcast!\n\nWould you like join {0}'s tournament?",
                    Theme::FromString(stelId).DisplayName()),
        "YES", "NO", lobby->Guard([lobby, newest = offers.back()] { lobby->JoinTournament(newest, false); }), {}, {},
        true);
}

engine::Sprite TournamentLobby::GetStelSprite(std::string_view stelId)
{
    // The clamp keeps a negative theme value from indexing before the start of the table.
    return StellonsImageData::StelsLowResolution[std::max(Theme::FromString(stelId).Value(), 0)];
}

} // namespace game
