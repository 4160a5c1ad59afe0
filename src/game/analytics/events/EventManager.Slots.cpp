/*
 * Records play on machines and tables: spins, unlocks, minigames, tutorials and tournaments. The
 * spin is the central case, because it takes one of two routes depending on whether the profile is
 * in a tournament, and outside one it also reports the bet as spending and the winnings as
 * currency given. Unlocking a machine reports its diamond cost as spending too. The remaining
 * methods send their arguments through Record and report no currency, so amounts in those events
 * are descriptive.
 */
#include "game/analytics/events/EventManager.h"

#include "game/framework/Profile.h"

namespace game {

// Builds the event in two stages: first the parameters that both kinds of spin share, then those
// of the chosen route. A tournament spin ends after its event; an ordinary spin goes on to the
// currency reports.
void EventManager::Record_Slots_Spin(const SpinEvent& spin)
{
    // Read once and kept, so that the event name chosen here and the branch further down cannot
    // disagree within one spin.
    const bool isTournament = Profile::GetOnTournament() == 1;
    GameEvent event(isTournament ? "zadarezidevu.slots.tournament_spin" : EVENT_SLOTS_SPIN);
    event.AddParam("gameType", spin.gameType)
        .AddParam("tableType", spin.tableType)
        .AddParam("slotsType", spin.slotsType)
        .AddParam("betAmount", spin.betAmount)
        .AddParam("isMiniGame", spin.isMiniGame)
        .AddParam("minigameAmountWon", spin.minigameAmountWon)
        .AddParam("isJackpot", spin.isJackpot)
        .AddParam("jackpotAmountWon", spin.jackpotAmountWon)
        .AddParam("linesWon", spin.linesWon)
        .AddParam("isFreeSpin", spin.isFreeSpin)
        .AddParam("isBigWin", spin.isBigWin)
        .AddParam("machineType", spin.machineType)
        .AddParam("roundResult", spin.roundResult)
        .AddParam("spinCount", spin.spinCount)
        .AddParam("stellonCode", spin.stellonCode);
    // In a tournament amountWon holds points, so it is sent as pointsWon and the method leaves
    // before the reports below. Without this return, points would be counted as coins won and the
    // bet as coins spent.
    if (isTournament)
        return RecordEvent(event.AddParam("pointsWon", spin.amountWon));

    RecordEvent(event.AddParam("coinsWon", spin.amountWon)
                    .AddParam("coinsLost", spin.coinsLost)
                    .AddParam("bonusItemGet", spin.bonusItemGet)
                    .AddParam("bonusItemType", spin.bonusItemType)
                    .AddParam("bettingTier", spin.bettingTier)
                    .AddParam("diamondsAwarded", spin.diamondsAwarded)
                    .AddParam("entriesAwarded", spin.entriesAwarded)
                    .AddParam("furnitureAwarded", spin.furnitureAwarded)
                    .AddParam("collectibleAwarded", spin.collectibleAwarded)
                    .AddParam("minigameCurrencyWon", spin.minigameCurrencyWon));
    // The bet counts as buying a spin and the win as currency given, so the service sees both
    // flows and not just the difference. A bet of 100 that wins 250 is reported as 100 Coins spent
    // and 250 Coins given. A losing spin still reports the bet, while ReportGiven drops the win of
    // 0.
    Messaging().Purchase(EVENT_SLOTS_SPIN, CURRENCY_COINS, spin.betAmount, 1);
    ReportGiven(CURRENCY_COINS, spin.amountWon);
    ReportGiven(CURRENCY_DIAMONDS, spin.diamondsAwarded);
    ReportGiven(CURRENCY_ENTRIES, spin.entriesAwarded);
    // Sends the same entries event as a promo code does, with the stellonCode added to show which
    // spin it came from.
    if (spin.entriesAwarded > 0)
        Record(EVENT_PLAYER_RECEIVE_ENTRIES,
               {{"entriesAwarded", spin.entriesAwarded}, {"stellonCode", spin.stellonCode}});
}

void EventManager::Record_TableGame_StartTable(Text gameType, Text tableType, int startBalance)
{
    Record("zadarezidevu.table_game.start_table",
           {{"gameType", gameType}, {"tableType", tableType}, {"startBalance", startBalance}});
}

// The net balance and spin count are totals kept by the caller; nothing from
// Record_TableGame_StartTable is held to derive them.
void EventManager::Record_TableGame_EndTable(Text gameType, Text tableType, int endBalance, int netBalance,
                                             int spinCount)
{
    Record("zadarezidevu.table_game.end_table", {{"gameType", gameType},
                                                 {"tableType", tableType},
                                                 {"endBalance", endBalance},
                                                 {"netBalance", netBalance},
                                                 {"spinCount", spinCount}});
}

// Whether a spin is the first on a machine is for the caller to decide. A second call for the same
// slot type records a second event.
void EventManager::Record_Slots_MachineFirstSpin(Text slotType)
{
    Record("zadarezidevu.slots.track_machine_first_spin", {{"slotsType", slotType}});
}

void EventManager::Record_Slots_AddFavorite(Text machineType)
{
    Record("zadarezidevu.slots.add_favorite", {{"machineType", machineType}});
}

void EventManager::Record_Slots_UnlockMachine(Text machineType, int bettingTier, int diamondCost)
{
    Record("zadarezidevu.slots.unlock_machine",
           {{"machineType", machineType}, {"bettingTier", bettingTier}, {"diamondCost", diamondCost}});
    // The item name joins the event name, machine and tier, so each combination is a separate
    // product for the service. Machine "Pirates" at tier 2 becomes
    // "zadarezidevu.slots.unlock_machine.Pirates.2".
    Messaging().Purchase(fmt::format("{0}.{1}.{2}", "zadarezidevu.slots.unlock_machine", machineType, bettingTier),
                         CURRENCY_DIAMONDS, diamondCost, 1);
}

void EventManager::Record_Slots_StartTutorial()
{
    Record("zadarezidevu.slots.start_tutorial");
}

void EventManager::Record_Slots_TrackTutorial(int tutorialStep)
{
    Record("zadarezidevu.slots.track_tutorial", {{"tutorialStep", tutorialStep}});
}

void EventManager::Record_Slots_EndTutorial()
{
    Record("zadarezidevu.slots.end_tutorial");
}

void EventManager::Record_Slots_StartMinigame(Text slotType, Text machineType, Text stellonCode)
{
    Record("zadarezidevu.slots.start_minigame",
           {{"slotsType", slotType}, {"machineType", machineType}, {"stellonCode", stellonCode}});
}

// The bet and the amount won are event parameters here and are not passed to ReportGiven or
// Purchase, so this event leaves the currency totals unchanged.
void EventManager::Record_Slots_EndMinigame(Text slotType, Text machineType, Text stellonCode, std::uint64_t bet,
                                            int score, int multiplier, std::uint64_t minigameAmountWon)
{
    Record("zadarezidevu.slots.end_minigame", {{"slotsType", slotType},
                                               {"machineType", machineType},
                                               {"stellonCode", stellonCode},
                                               {"betAmount", bet},
                                               {"score", score},
                                               {"multiplier", multiplier},
                                               {"minigameAmountWon", minigameAmountWon}});
}

void EventManager::Record_Slots_TournamentEntry(Text tournamentId, Text stellonCode, Text paymentMethod)
{
    Record("zadarezidevu.slots.tournament_entry",
           {{"tournamentId", tournamentId}, {"stellonCode", stellonCode}, {"paymentMethod", paymentMethod}});
}

void EventManager::Record_Slots_TournamentSubmit(Text tournamentId, std::uint64_t score, int rank, Text reason)
{
    Record("zadarezidevu.slots.tournament_submit",
           {{"tournamentId", tournamentId}, {"score", score}, {"currentRank", rank}, {"reason", reason}});
}

} // namespace game
