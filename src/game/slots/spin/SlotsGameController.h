#pragma once

#include "game/framework/objects/Managers.h"
#include "game/slots/machine/SlotsStripDataHolder.h"
#include "game/slots/machine/Theme.h"
#include "game/slots/spin/LineEvaluation.h"
#include "game/slots/spin/SpinModels.h"

#include <array>

namespace game {

class CumulativePool;
class LineCountButton;
class SlotsBGAdjuster;
class SlotsBlackout;
class SlotsBox;
class SlotsBoxAdjuster;
class SlotsCell;
class SlotsLineController;
class SlotsWheelSpin;
class StickyPool;
class WheelAdjuster;
class WheelAnimations;
class WildConverterEffects;
class WildConverterPool;
struct SweepstakesDataModel;

/// Runs the open slot machine: it takes the bet, asks the server for the outcome, stops the reels on it and plays the
/// result. It never works out a win that changes a balance.
///
/// It is made when a machine is entered, and is inactive between machines until the next is entered.
class SlotsGameController final : public MonoManager<SlotsGameController> {
public:
    /// A pay line that has won.
    struct WinningLine {
        int line = 0;
        /// How many cells from the left take part.
        int cells = 0;
        /// In bets per line.
        std::int64_t amount = 0;
    };

    SlotsGameController();

    /// The machine always stands in the world, behind every screen.
    static void Create();
    /// Sets or clears the pause flag, when there is a controller.
    static void SetPaused(bool paused);
    static bool IsInTutorial();
    static bool IsOnTournament();
    /// The row of the bet table that is played. A category that a tournament has left behind counts as the first.
    static int BetCategory();
    /// Has the rating prompt follow this result, for a player who has come far enough and has not rated.
    static void AskForRatingLater();

    // Opening and leaving

    /// Opens `Profile::CurrentTheme`, and closes the loading overlay when it is ready. The slot HUD is open by then.
    void Init(std::optional<ActiveTournamentDataModel> tournamentDetails = {});
    void FinishInit();
    void Close();
    void Reset();

    // Spinning

    /// Starts a spin, as soon as the pause flag is clear.
    void CoroutineSpinWheel();
    void LookupGame(std::string gameId, std::function<void(const SweepstakesDataModel&)> callback);
    void ConfigureJackpotsForGame(const SweepstakesDataModel& model);
    void ConfigureJackpotsWheel(const SlotsWheelSpin& wheel) const;
    void ResumeMusic() const;

    // The result

    void CheckIfWon();
    void UpdateSpinCount();
    Routine ShowResultSequence(AWSResponseModels::SpinDataModel spinData,
                               std::optional<AWSResponseModels::JackpotRewardsDataModel> jackpotData);
    Routine ShowWinningLines();
    Routine CycleAnimations();
    void PlayWinningCells(int line, int columns) const;
    /// The end of a bonus screen: adds its prize and clears the pause flag.
    void ApplyBonusWin(int p_multiplier, std::int64_t p_add);
    void ApplyCashWin();
    void AddFreeSpin(int p_val) const;

    // The view

    /// Shows the lines up to that one and hides the rest.
    void ShowLine(int p_index) const;
    void HideLines() const;
    void HideBoxes() const;
    void StopWheelAnimations() const;
    void StopCellAnimations() const;
    void StopAllPuro() const;

    /// The pause flag. While it is set, a requested spin and the result sequence wait.
    bool IsInBonusOverlay() const { return m_bIsInBonusOverlay; }
    void SetIsInBonusOverlay(bool paused) { m_bIsInBonusOverlay = paused; }
    /// False from the start of a spin to the end of its result.
    bool DoneSpinning() const { return m_doneSpinning; }
    int FreeSpinCounter() const { return m_freeSpinCounter; }
    /// Free spins that the machine brought from an earlier visit, until the reply to the first of them.
    bool HasPendingFreeSpins() const { return m_pendingFreeSpins; }
    int BonusCounter() const { return m_bonusCounter; }
    int ScatterCounter() const { return m_scatterCounter; }
    void SetScatterCounter(int count) { m_scatterCounter = count; }
    ThemeType CurrentThemeType() const { return m_themeType; }
    const SlotsStripDataHolder& Definition() const { return m_dataHolder; }
    const std::vector<WinningLine>& WinningLines() const { return m_winningLines; }
    const std::vector<SlotsWheelSpin*>& Reels() const { return m_spinWheels; }
    /// Both count from 0.
    SlotsBox* Box(int reel, int row) const { return m_slotBoxes.at(reel * ROW_COUNT + row); }
    StickyPool* Pool() const { return m_stickyPool; }
    CumulativePool* SlotsCumulativePool() const { return m_cumulativePool; }
    const engine::Node& LineButtons() const { return m_lineBtnTransform; }

    /// The server's coins and diamonds, which the end of the result sets. What is granted meanwhile is added here too.
    std::int64_t m_enforceCur3 = 0;
    std::int64_t m_enforceCur4 = 0;
    /// The instant-win prize of this spin: empty text without a prize, absent while instant wins are switched off.
    std::optional<std::string> m_jackpotType;
    bool m_globalJackpot = false;

private:
    using SpinData = AWSResponseModels::SpinDataModel;
    using JackpotData = AWSResponseModels::JackpotRewardsDataModel;
    using Screen = std::array<ReelSymbols, REEL_COUNT>;

    void Update() override;

    void OnDefinition(const engine::Json& reply);
    void RecordOpening() const;
    void DressMachine() const;
    /// The border shows only through free spins, and has its picture only then: decoded with the rest of the machine,
    /// it stood beside the machine's other pictures at every entry.
    void ShowFreeSpinBorder(bool shown) const;
    void FillReels() const;
    void OpenFeature() const;
    static void CloseFeature();
    void ShowBonusScene(bool show) const;
    void CloseBonusScreens() const;

    void ClearResult();
    Routine SpinWheelSequence(bool betTaken);
    std::string SpinEndpoint() const;
    /// Applies a good reply. Nothing after a failure, which it reports to the player.
    std::optional<AWSResponseModels::SpinResponseModel> AcceptReply(const engine::Json& reply);
    void ReportRefusal(const engine::Json& reply) const;
    void PlaceSymbols(const Screen& screen, const std::optional<JackpotData>& jackpotData);
    void TakeDrops(const SpinData& data);
    void AbandonSpin(bool betTaken);

    Routine StopReels();
    Routine WatchReelsStop();
    Routine PlayAfterStop();
    Routine ConvertWilds();

    SlotsCell* CellOf(int line, int reel) const;
    void PresentLine(const WinningLine& win, std::uint64_t betPerLine, bool announcePrize) const;
    Routine CollectCumulative();
    Routine ShowWin(std::int64_t winAmount);
    void OfferPrize(const JackpotData& prize);
    Routine PlayBonusGame(std::optional<AWSResponseModels::MinigameRewardsDataModel> game);
    Routine PlayBigWin(bool mayDouble);
    bool ShowLevelUp(const SpinData& data) const;
    void RecordSpin(const SpinData& data, bool bigWin);
    void PlayResultVoice() const;
    void TakeServerBalances();
    Routine AdvanceTutorial();
    Routine GoOn(bool withoutAdvert);
    void HandBackInput();
    bool WonPrize() const { return m_bIsJackpotMega || m_bIsJackpotMajor || m_bIsJackpotMinor; }

    SlotsBGAdjuster* m_bgAdjuster;
    engine::Image m_BG = Child("m_BG");
    engine::Image m_host = Child("m_host");
    engine::Image m_cellBG = Child("m_cellBG");
    engine::Image m_minigameBG = Child("m_minigameBG");
    engine::Node m_lineBtnTransform = Child("m_lineBtnTransform");
    engine::Image m_freeSpinAnimation = Child("m_freeSpinAnimation");
    engine::Node m_reelsRepaint = Child("m_reelsRepaint");
    /// The screens that have been given the machine's scale, and the scale that each was given.
    std::array<std::pair<engine::Node, double>, 5> m_scaledScreens{};
    std::vector<LineCountButton*> m_lineButtons;
    WheelAdjuster* m_wheelAdjuster;
    std::vector<SlotsWheelSpin*> m_spinWheels;
    /// By reel, then by row.
    std::vector<SlotsBox*> m_slotBoxes;
    SlotsBoxAdjuster* m_slotsBoxAdjuster;
    std::vector<WheelAnimations*> m_wheelAnimations;
    SlotsLineController* m_lineController;
    SlotsBlackout* m_blackout;
    StickyPool* m_stickyPool;
    CumulativePool* m_cumulativePool;
    WildConverterEffects* m_wildConverterEffects;
    WildConverterPool* m_wildConverterPool;

    // The open machine
    SlotsStripDataHolder m_dataHolder;
    ThemeType m_themeType = ThemeType::Normal;
    int m_totalLines = 1;
    std::optional<ActiveTournamentDataModel> m_tournamentDetails;
    std::optional<TournamentData> m_tournamentData;
    bool m_bIsInBonusOverlay = false;
    int m_freeSpinCounter = 0;
    bool m_pendingFreeSpins = false;
    bool m_firstFreeSpin = false;
    int m_spinCount = 0;
    std::string m_bettingTier = "Beginner";

    // The spin under way
    engine::RoutineHandle m_spinRetry;
    bool m_doneSpinning = true;
    bool m_isAutoSpin = false;
    /// The server's outcome, from its arrival until the balances have taken it.
    std::optional<SpinData> m_unsettled;
    Screen convertedWheels{};
    std::int64_t cumulativeReward = 0;
    std::string m_bonusItemType = "none";
    bool m_bonusItemGet = false;

    // Its result
    std::vector<WinningLine> m_winningLines;
    std::vector<SlotReward> m_rewardSounds;
    std::int64_t m_totalWin = 0;
    std::string m_roundResult;
    int m_bonusCounter = 0;
    int m_scatterCounter = 0;
    bool m_bIsBonus = false;
    bool m_bIsScatter = false;
    bool m_bIsJackpotMega = false;
    bool m_bIsJackpotMajor = false;
    bool m_bIsJackpotMinor = false;
    bool m_animating = false;
};

} // namespace game
