#include "game/competitions/tournaments/TournamentHUD.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/competitions/prizes/CountdownLabel.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/slots/hud/SlotsHUD.h"

namespace game {

using engine::Strings::Grouped;

namespace {

/// Out of a panel, out of decorating, out of the room.
constexpr int STEPS_OUT_OF_VOZIDA_REDA = 3;

} // namespace

void SlotsTournamentRanking::UpdateData(const TournamentPlayerData& row)
{
    Root().Set("highlighted", row.isPlayer);
    m_name.SetText(row.isPlayer ? "YOU" : row.playerName);
    UpdatePointsAndRank(row);
    ShowPicture(row.playerPhoto);
}

void SlotsTournamentRanking::InitializeEmpty()
{
    Root().Set("highlighted", false);
    m_name.SetText("-");
    m_pointsText.SetText("- Points");
    m_rankingText.SetText("-");
    ShowPicture({});
}

void SlotsTournamentRanking::UpdatePoints(const TournamentPlayerData& row) const
{
    m_pointsText.SetText(Grouped(row.score) + " Points");
}

void SlotsTournamentRanking::UpdatePointsAndRank(const TournamentPlayerData& row) const
{
    UpdatePoints(row);
    m_rankingText.SetText(fmt::format("{:02}", row.rank));
}

void SlotsTournamentRanking::ShowPicture(const std::string& url)
{
    if (std::exchange(m_pictureUrl, url) != url)
        Tools::FetchPicture(m_avatar, url, defaultAvatar);
}

TournamentHUD::TournamentHUD() : m_timerText(Attach<CountdownLabel>("m_timerText", PrizeStyle::TournamentHud)) {}

void TournamentHUD::Init(ActiveTournamentDataModel tournament, TournamentData standing)
{
    details = std::move(tournament);
    data = std::move(standing);
    m_outOfTime = false;
    coins = std::max<std::int64_t>(data.balanceCur3, 0);
    TopBarHUD::Instance()->UpdateCoins(false);
    m_prizePoolText.SetText(PrizeString(details.tier1Prize, PrizeStyle::TournamentHud));
    // Rows that the new ranking fills keep their pictures, which a rebuy would otherwise fetch again.
    for (std::size_t i = data.topPlayersList.size(); i < topPlayers.size(); ++i)
        topPlayers[i]->InitializeEmpty();
    ShowRanking();
    OpenLeftPanel();
    m_timerText->CountDownTo(details.endEpoch, Guard([this] { EndTournament("time"); }));
    OnEnable();
}

void TournamentHUD::OnEnable()
{
    m_endWatch.Stop();
    if (!details.tournamentId.empty())
        m_endWatch = StartRoutine(WatchTheEnd());
}

Routine TournamentHUD::WatchTheEnd()
{
    while (m_timerText->Refresh())
        co_await Wait(1s);
}

void TournamentHUD::UpdateData(std::uint64_t balance, int numParticipants,
                               std::vector<TournamentPlayerData> topPlayersList)
{
    coins = balance;
    data.numParticipants = numParticipants;
    data.topPlayersList = std::move(topPlayersList);
    ShowRanking();
    // The spin's win is in the new balance: the counter shows it now, not only once the next bet is spent.
    TopBarHUD::Instance()->UpdateCoins(false);
}

void TournamentHUD::ShowRanking() const
{
    m_activePlayerText.SetText(std::to_string(data.numParticipants));
    for (std::size_t i = 0; i < std::min(topPlayers.size(), data.topPlayersList.size()); ++i)
        topPlayers[i]->UpdateData(data.topPlayersList[i]);
}

void TournamentHUD::MinusCoins(std::uint64_t amount)
{
    coins -= std::min(coins, amount);
    TopBarHUD::Instance()->UpdateCoins(true);
}

void TournamentHUD::AddCoins(std::uint64_t amount)
{
    coins += amount;
    TopBarHUD::Instance()->UpdateCoins(false);
}

void TournamentHUD::EndTournament(const std::string& reason)
{
    // The clock and the server both tell of the end: a spin that auto-spin or free spins send after it is refused
    // with the same news, which has been given already.
    if (reason == "time" && std::exchange(m_outOfTime, true))
        return;
    if (SlotsHUD* hud = SlotsHUD::IfOpen())
        hud->SetAutoSpinCount(0);
    const auto found = std::ranges::find_if(data.topPlayersList, &TournamentPlayerData::isPlayer);
    const bool isRanked = found != data.topPlayersList.end();
    const TournamentPlayerData own = isRanked ? *found : TournamentPlayerData();
    const std::string standing = fmt::format("You have a score of {0} and are currently rank {1}.", Grouped(own.score),
                                             isRanked ? std::to_string(own.rank) : "-");
    // Both endings can be on the screen at once, and only the first answer may leave the machine. Vozida Reda, opened
    // from the machine's menu, may stand over it: it is left on the way, or the player would come back to a machine
    // whose clock has run out and learn it only from a refused spin.
    const Action leave = [] {
        for (int step = 0;
             step < STEPS_OUT_OF_VOZIDA_REDA && Profile::GetGameMode() == GameMode::DesignHome && SlotsHUD::IfOpen();
             ++step)
            TopBarHUD::Instance()->OnClickBack(true);
        if (Profile::GetGameMode() == GameMode::Slots)
            TopBarHUD::Instance()->OnClickBack();
    };

    if (reason == "time") {
        PromptOverlay::Instance()->Open("Out of Time", "The tournament has ended!\n" + standing, leave);
    } else {
        PromptQuestionOverlay::Instance()->Open(
            "Out of Coins",
            fmt::format("Your tournament coins have run out!\n{} You can enter again if you pay the entry fee again, "
                        "would you like to?",
                        standing),
            "Rebuy", "Close", Guard([this] { TournamentLobby::Instance()->OpenForRebuy(details); }), leave, {}, true);
    }
    EventManager::Instance()->Record_Slots_TournamentSubmit(details.tournamentId, std::max<std::int64_t>(own.score, 0),
                                                            own.rank, reason);
}

void TournamentHUD::OpenLeftPanel()
{
    tournamentBtn.SetActive(false);
    Slide(leftPanel, true);
}

void TournamentHUD::CloseLeftPanel()
{
    Slide(leftPanel, false);
    if (infoBtn.IsSelected())
        OpenCloseRightPanel();
    tournamentBtn.SetActive(true);
}

void TournamentHUD::OpenCloseRightPanel()
{
    infoBtn.SetSelected(!infoBtn.IsSelected());
    Slide(rightPanel, infoBtn.IsSelected());
}

void TournamentHUD::Slide(const engine::Node& panel, bool open)
{
    const std::string name = "tournament " + panel.Name();
    engine::StopTween(name);
    TweenProperty(panel, "shown", open ? 1 : 0, {.duration = 0.6s, .ease = Ease::OutExpo, .name = name});
}

} // namespace game
