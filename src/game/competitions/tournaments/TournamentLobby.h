#pragma once

#include "game/competitions/tournaments/TournamentModels.h"
#include "game/framework/behaviours/TabGroup.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

class LazyList;
class LoopingPager;

/// What entering a tournament costs: coins, or else adverts.
struct EntryFee {
    /// The largest of each in the list.
    explicit EntryFee(const std::vector<TournamentCostDataModel>& costs);

    /// The coins that are left to pay after that many adverts.
    std::uint64_t RestAfter(int watched) const;

    std::uint64_t coins = 0;
    int adverts = 0;
};

/// The running tournaments, the player's past results, the recent winners and the way into a tournament.
class TournamentLobby final : public BaseOverlay<TournamentLobby> {
public:
    /// "recentwinners", "howtoplay", "history" or "broadcasts"; any other word opens the running tournaments.
    void OpenTab(std::string_view tab);
    void Open() override;
    /// Shows only the cost popup, over the machine.
    void OpenForRebuy(ActiveTournamentDataModel tournament);
    void AdjustToggles() const;

    /// With `timeOverride`, a tournament that is about to end is joined without a question.
    void JoinTournament(const ActiveTournamentDataModel& tournament, bool timeOverride);
    /// Offers the newest tournament of the Stellon whose broadcast has ended.
    static Routine JoinTournamentFromBroadcast(std::string stelId);
    /// `partialPayment` is the number of adverts that were watched in place of a part of the fee.
    void OnPay(int partialPayment);
    void OnWatch();
    void OnCloseCostPopup() const;
    bool IsCostPopupShown() const { return costPopup.IsActive(); }

    /// An unknown Stellon gets the first portrait.
    static engine::Sprite GetStelSprite(std::string_view stelId);

private:
    void Awake() override;
    void Show();
    void OnTabPicked() const;
    void OnDetails(const TournamentDetailsReponseModel& details);
    void OfferRestOfFee(int watched);
    void ShowEntryError(std::string_view message) const;
    void ContinueToTournament(const std::string& paymentMethod);

    engine::Node main = Child("main");
    engine::Button m_tournamentToggle = Child("m_tournamentToggle");
    engine::Button m_historyToggle = Child("m_historyToggle");
    engine::Button m_winnersToggle = Child("m_winnersToggle");
    engine::Button m_infoToggle = Child("m_infoToggle");
    TabGroup m_tabs{{m_tournamentToggle, m_historyToggle, m_winnersToggle, m_infoToggle}, [this] { OnTabPicked(); }};
    LazyList* activeTournaments = nullptr;
    LazyList* pastTournaments = nullptr;
    LazyList* tournamentWinners = nullptr;
    LoopingPager* m_info = nullptr;
    engine::Node costPopup = Child("costPopup");
    engine::Text costText = Child("costText");
    engine::Button m_btnWatch = Child("m_btnWatch");

    /// The records behind `activeTournaments`.
    std::vector<ActiveTournamentDataModel> m_running;
    ActiveTournamentDataModel currentTournament;
};

} // namespace game
