/*
 * Takes a player from a join request to the tournament's machine. JoinTournament turns guests
 * away, asks again when time is short and fetches the details. OnDetails then either enters at
 * once or shows the cost popup, from which OnPay and OnWatch lead on. A fee can be met with coins,
 * with adverts, or with some adverts and the rest in coins, and these ways meet in
 * ContinueToTournament. The steps share currentTournament, so it has to be set before a step that
 * builds an endpoint or a fee from it.
 */
#include "game/competitions/tournaments/TournamentLobby.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/competitions/prizes/CountdownLabel.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/hud/SlotsHUD.h"

namespace game {

using engine::Strings::Grouped;

namespace {

// Below this much time left, JoinTournament asks before it goes on.
constexpr Seconds ENDS_SOON = 10min;

// The id is percent-encoded because it becomes one segment of the path, where a slash inside it
// would split the segment.
std::string Endpoint(std::string_view action, const ActiveTournamentDataModel& tournament)
{
    return fmt::format("tournaments/{}/{}/{}", action, engine::Strings::PercentEncode(tournament.tournamentId),
                       Api::PlayerId());
}

} // namespace

// The maximum is taken for coins and adverts separately, so the two may come from different
// entries. Costs of 500 coins with 2 adverts and 300 coins with 4 adverts give 500 and 4. A
// negative cur3 counts as 0 before it turns unsigned, and an empty list leaves both at 0.
EntryFee::EntryFee(const std::vector<TournamentCostDataModel>& costs)
{
    for (const TournamentCostDataModel& cost : costs) {
        coins = std::max<std::uint64_t>(coins, std::max<std::int64_t>(cost.cur3, 0));
        adverts = std::max(adverts, cost.rewardedVideo);
    }
}

std::uint64_t EntryFee::RestAfter(int watched) const
{
    // Without adverts in the fee nothing can be offset, and the division below would be by zero.
    if (adverts <= 0)
        return coins;
    const int left = adverts - std::clamp(watched, 0, adverts);
    // Quotient and remainder are scaled apart, which avoids the product of coins and left that
    // could overflow for a large fee. The result is rounded down: 1000 coins, 3 adverts and 1
    // watched give 333 * 2 + 1 * 2 / 3 = 666.
    return coins / adverts * left + coins % adverts * left / adverts;
}

// The "Yes" answer calls this method again with timeOverride set, which skips the question and
// goes on to the request. The tournament is captured by copy because the caller's reference may be
// gone by the time the question is answered.
void TournamentLobby::JoinTournament(const ActiveTournamentDataModel& tournament, bool timeOverride)
{
    if (CasinoServer::IsGuest())
        return GuestOverlay::Instance()->OpenWithTheme(Theme::FromString(tournament.stelId));
    if (TimeUntil(tournament.endEpoch) < ENDS_SOON && !timeOverride) {
        // A prompt closes after its answer has run, so a question that follows from an answer waits for that.
        StartRoutine([this, tournament]() -> Routine {
            co_await WaitUntil([] { return !PromptQuestionOverlay::IfOpen(); });
            PromptQuestionOverlay::Instance()->Open(
                "Tournament Ends Soon", "The tournament ends in less than 10 mintues.\nDo you still want to join?",
                "Yes", "No", Guard([this, tournament] { JoinTournament(tournament, true); }),
                Guard([this] { OnCloseCostPopup(); }));
        });
        return;
    }

    // Set before the request, since OnDetails fills in this record and does not get the tournament
    // handed to it.
    currentTournament = tournament;
    Api::GetBusy<TournamentDetailsReponseModel>(
        Endpoint("details", tournament), {}, Guard([this](const auto& reply) {
            if (reply)
                return OnDetails(*reply);
            PromptOverlay::Instance()->Open(
                "Tournament Error",
                "An error occured getting this tournament's info, please try again or reload the tournament page.");
        }));
}

void TournamentLobby::OnDetails(const TournamentDetailsReponseModel& details)
{
    // The id and costs from the details replace those of the list, so the later buy-in request and
    // the fee sums use what the server has just quoted.
    currentTournament.tournamentId = details.tournamentId;
    if (!details.buyInRequired)
        return ContinueToTournament("continued");
    currentTournament.buyInCost = details.buyInCost;
    const EntryFee fee(details.buyInCost);
    costText.SetText(fmt::format("Pay {0} coins,\nor watch {1} ads.", Grouped(fee.coins), fee.adverts));
    // A fee of coins alone has no adverts to stand for it: watching one would pay for nothing.
    m_btnWatch.SetInteractable(fee.adverts > 0);
    costPopup.SetActive(true);
}

void TournamentLobby::OnPay(int partialPayment)
{
    // RestAfter(0) is the whole fee, so the same check serves a plain payment and one that follows
    // watched adverts.
    if (PlayerDataManager::Instance()->Coins() < EntryFee(currentTournament.buyInCost).RestAfter(partialPayment))
        return ShowEntryError("You do not have enough coins to enter this tournament.");

    Api::PostBusy<TournamentBuyInResponseModel>(
        Endpoint("buyin", currentTournament), {}, Guard([this, partialPayment](const auto& reply) {
            if (!reply)
                return ShowEntryError("An error occured while processing the tournament entry fee, please try again.");
            // The balance is taken over from the reply and not worked out by subtraction, which
            // keeps the wallet in step with the server.
            PlayerDataManager::Instance()->SetCoins(reply->cur3);
            ContinueToTournament(partialPayment > 0 ? "combination" : "payment");
        }));
}

void TournamentLobby::ShowEntryError(std::string_view message) const
{
    // Closing the message also runs OnCloseCostPopup, so a failed payment ends the attempt and,
    // over a machine, goes back from it.
    PromptOverlay::Instance()->Open("Tournament Error", message, Guard([this] { OnCloseCostPopup(); }));
}

void TournamentLobby::OnWatch()
{
    // The fee that the server quotes already counts the adverts that were watched for this tournament before, so the
    // chain counts from none and asks for the rest only.
    AdsManager::Instance()->ForgetChain();
    AdsManager::Instance()->ShowMutlipleRewardAd(
        AdsManager::TOURNAMENT_ENTRY, EntryFee(currentTournament.buyInCost).adverts,
        Guard([this](bool success, int watched) { success ? ContinueToTournament("ads") : OfferRestOfFee(watched); }));
}

// Reached when the advert chain ends without success. The adverts already watched lower the price:
// with a fee of 900 coins or 3 adverts, 2 watched leave 300 coins. That count travels on to OnPay,
// which needs it for the same sum.
void TournamentLobby::OfferRestOfFee(int watched)
{
    const EntryFee fee(currentTournament.buyInCost);
    PromptQuestionOverlay::Instance()->Open(
        "Ad Watches Failed",
        fmt::format(
            "You've watched {0} of {1} needed ads to enter the tournament.\nPay the rest of the fee with {2} coins?",
            watched, fee.adverts, Grouped(fee.RestAfter(watched))),
        "Pay", "Cancel", Guard([this, watched] { OnPay(watched); }), Guard([this] { OnCloseCostPopup(); }), {}, true);
}

void TournamentLobby::OnCloseCostPopup() const
{
    costPopup.SetActive(false);
    // With the slots HUD open the popup lies over a machine, so declining the fee also leaves that
    // machine.
    if (SlotsHUD::IfOpen())
        TopBarHUD::Instance()->OnClickBack();
}

void TournamentLobby::ContinueToTournament(const std::string& paymentMethod)
{
    // A question answered, or a reply come back, after the player left the lobby leads nowhere: the entry's routine
    // would stop with its lobby and leave the curtain down. The server has the entry, so the next join goes straight
    // in.
    if (!IsActive() || IsClosing())
        return;
    const Theme machine = Theme::FromString(currentTournament.stelId);
    costPopup.SetActive(false);
    // The chain is spent on this entry, so its count must not carry over to a later one.
    AdsManager::Instance()->ForgetChain();
    StartRoutine(EnterMachine({.chapter = machine.Chapter(),
                               .tournament = currentTournament,
                               .onLoaded =
                                   [tournament = currentTournament, paymentMethod] {
                                       // Captures its own copies and not the lobby, so the event
                                       // can be recorded whatever has become of the lobby once the
                                       // machine has loaded.
                                       EventManager::Instance()->Record_Slots_TournamentEntry(
                                           tournament.tournamentId, tournament.stelId, paymentMethod);
                                   },
                               .onEntered = Guard([this] { Close(); })}));
}

} // namespace game
