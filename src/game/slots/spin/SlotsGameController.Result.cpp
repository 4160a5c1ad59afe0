// From reels at rest to the next spin.
#include "game/slots/spin/SlotsGameController.h"

#include "engine/core/Random.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/LevelUpOverlay.h"
#include "game/player/rewards/PrizeClaim.h"
#include "game/player/store/ShopOverlay.h"
#include "game/slots/bonus/AdditionalSpinOverlay.h"
#include "game/slots/bonus/BigWinOverlay.h"
#include "game/slots/bonus/MinigameGameOverlay.h"
#include "game/slots/bonus/ResultOverlay.h"
#include "game/slots/features/CumulativeOverlay.h"
#include "game/slots/features/FeaturePools.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/lines/SlotsBlackout.h"
#include "game/slots/reels/SlotsWheelSpin.h"

namespace game {

using namespace AWSResponseModels;

namespace {

// Applies both between free spins and between automatic ones.
constexpr Seconds PAUSE_BETWEEN_SPINS = 2s;

const UnpackedThemeStorage& Art()
{
    return *UnpackedThemeStorage::Instance();
}

void Say(const engine::AudioClip& line)
{
    AudioManager::Instance()->PlaySound(line);
}

// Stays silent when the theme has no such lines. The upper bound of the draw is left out, so the
// index stays within the list.
void SayOneOf(const std::vector<engine::AudioClip>& lines)
{
    if (!lines.empty())
        Say(lines[engine::Random::Range(0, static_cast<int>(lines.size()))]);
}

// Draws from 0 to 100. With 40, the 60 numbers from 41 to 100 pass, out of 101.
bool DrawsAbove(int percent)
{
    return engine::Random::Range(0, 101) > percent;
}

} // namespace

// Runs everything that follows a stop, one step after another. Steps that open a panel raise
// m_bIsInBonusOverlay, and the sequence goes on only when it is down again. Both arguments are
// taken by value because they must outlive the caller's own copies across the waits.
Routine SlotsGameController::ShowResultSequence(SpinData spinData, std::optional<JackpotData> jackpotData)
{
    const auto unpaused = [this] { return WaitUntil([this] { return !m_bIsInBonusOverlay; }); };
    for (const SlotsWheelSpin* reel : m_spinWheels) {
        if (m_bIsBonus)
            reel->PlayBonus();
        if (m_bIsScatter)
            reel->PlayScatter();
    }
    co_await CollectCumulative();
    co_await ShowWin(spinData.winAmount);

    // OfferPrize only opens the question and returns; the wait below is what holds the sequence
    // until it is answered.
    if (SwrveManager::ShowsInstantWins() && WonPrize() && jackpotData)
        OfferPrize(*jackpotData);
    co_await unpaused();
    if (m_bIsBonus) {
        // This returns as soon as the game is open. The wait after it lasts for the game itself.
        co_await PlayBonusGame(spinData.minigameData);
        co_await unpaused();
        // The game's result panel goes by itself, and what follows would cover it.
        co_await WaitUntil([] { return !ResultOverlay::Exist(); });
        // The game hid the free-spin frame, and free spins may still be to come.
        ShowFreeSpinBorder(m_freeSpinCounter > 0);
    }
    co_await unpaused();
    if (m_bIsScatter) {
        Say(Art().vo_freespin);
        AdditionalSpinOverlay::Instance()->Open();
        m_bIsInBonusOverlay = true;
    }
    co_await unpaused();
    SlotsHUD::Instance()->UpdateFreeSpinLabel(m_freeSpinCounter);

    // Judged once, before m_totalWin is cleared, because the panel, the record and the choice of
    // voice line all depend on it.
    const bool bigWin = IsBigWin(m_totalWin, m_totalLines, SlotsHUD::Instance()->BetValue());
    if (bigWin)
        co_await PlayBigWin(spinData.bigWinDoubleRV);
    // This must come before SetExperience: a level-up is recognised by the spin's level being
    // above the one the player still has. Once that is updated, the two would be equal and no
    // panel would open.
    const bool levelledUp = ShowLevelUp(spinData);
    PlayerDataManager::Instance()->SetExperience(spinData.playerExp, spinData.playerExpNextLevel, spinData.playerLevel);
    RecordSpin(spinData, bigWin);
    // The features, a level-up and a big win have voice lines of their own, which this one would
    // talk over.
    if (!m_bIsBonus && !m_bIsScatter && !levelledUp && !bigWin)
        PlayResultVoice();
    // The record and the voice line above still read the win, so it is cleared only now.
    m_totalWin = 0;
    co_await unpaused();
    TakeServerBalances();

    // AskForRatingLater only leaves a mark; the question is put here, when the other panels have
    // gone.
    if (RateOverlay::Exist() && RateOverlay::Exist()->shouldOpen) {
        m_bIsInBonusOverlay = true;
        co_await Wait(1s);
        RateOverlay::Instance()->Open();
    }
    co_await unpaused();
    // Passed on as withoutAdvert, so a round with something to celebrate asks for none.
    const bool eventful = bigWin || jackpotData || spinData.minigameData || m_freeSpinCounter > 0;
    co_await (IsInTutorial() ? AdvanceTutorial() : GoOn(eventful));
}

Routine SlotsGameController::CollectCumulative()
{
    int collected = 0;
    for (const SlotsWheelSpin* reel : m_spinWheels)
        collected += reel->CumulativeCount();
    if (collected == 0)
        co_return;

    // The order matters: the pictures fly off, the wait covers their flight, and only then do the
    // cells get them back and the progress goes up.
    std::ranges::for_each(m_spinWheels, &SlotsWheelSpin::PlayCumulative);
    co_await Wait(CumulativeObject::FLIGHT_TIME);
    std::ranges::for_each(m_spinWheels, &SlotsWheelSpin::RestoreCumulative);
    CumulativeOverlay::Instance()->AddProgress(collected);
    // Looks the overlay up anew each time, so the wait also ends if it disappears altogether.
    const auto chestShows = [] { return CumulativeOverlay::Exist() && CumulativeOverlay::Exist()->IsShowingChest(); };
    if (chestShows()) {
        co_await WaitUntil([&] { return !chestShows(); });
        co_await Wait(0.2s);
    }
}

Routine SlotsGameController::ShowWin(std::int64_t winAmount)
{
    m_totalWin = winAmount;
    // Shows the win in the balance at once; TakeServerBalances later sets the server's own figure.
    // In a tournament the player's own coins are left alone.
    if (winAmount > 0 && !IsOnTournament())
        PlayerDataManager::Instance()->AddCoins(winAmount);
    SlotsHUD::Instance()->UpdateWinnings(winAmount);
    // A line of prize symbols pays no coins, but is worth seeing.
    if (winAmount > 0 || WonPrize())
        co_await ShowWinningLines();
}

void SlotsGameController::OfferPrize(const JackpotData& prize)
{
    AudioManager::Instance()->PlaySound("sfx_slots_jackpot");
    m_bIsInBonusOverlay = true;
    const Action resume = [] { SetPaused(false); };
    // The callbacks run after this function has returned, so they hold copies of the prize and of
    // resume rather than references.
    PromptQuestionOverlay::Instance()->Open(
        "PRIZE WON", "You've won the prize:\n" + prize.title, "CLAIM NOW", "CLAIM LATER",
        [prize, resume] { PrizeClaim::Open(prize.prizeId, prize.title, resume); },
        [resume] { PrizeClaim::Postpone(resume); });
}

Routine SlotsGameController::PlayBonusGame(std::optional<MinigameRewardsDataModel> game)
{
    // Raised before the first wait and left up on return, so that the caller stops until the game
    // is over.
    m_bIsInBonusOverlay = true;
    AudioManager::Instance()->PlaySound("sfx_bonus");
    Say(Art().vo_bonus);
    // Only a bonus game shows it: it is not kept in memory between them.
    m_minigameBG.SetSprite(Art().minigameBackground);
    SlotsHUD::Instance()->ShowBonus(true);
    co_await Wait(2s);
    SlotsHUD::Instance()->ShowBonus(false);
    ShowBonusScene(true);
    SlotsHUD::Instance()->EnableInput(false);
    // The intro has to fade out first, or it would cover the tiles.
    co_await WaitUntil([] { return !MinigameOverlay::Exist(); });
    Say(Art().vo_bonus_pick3);
    ShowFreeSpinBorder(false);
    // If the server sent no game, an empty model is opened instead.
    MinigameGameOverlay::Instance()->Open(game.value_or(MinigameRewardsDataModel()));
}

Routine SlotsGameController::PlayBigWin(bool mayDouble)
{
    AudioManager::Instance()->PlaySound("sfx_bonus");
    Say(Art().vo_bigwin);
    BigWinOverlay::Instance()->Open(m_totalWin, SlotsHUD::Instance()->TotalBet(), mayDouble);
    // Waits for the panel itself, not for the shared flag.
    co_await WaitUntil([] { return !BigWinOverlay::IfOpen(); });
}

bool SlotsGameController::ShowLevelUp(const SpinData& data) const
{
    // The result is true only if a panel was opened: a higher level without rewards gives false,
    // and the usual voice line may then be heard.
    if (data.playerLevel <= PlayerDataManager::Instance()->Level() || !data.levelUpRewards)
        return false;
    // A copy, since the level and the doubling come from other fields of the spin and have to be
    // filled in.
    LevelUpRewardDataModel rewards = *data.levelUpRewards;
    rewards.doubleRewards = data.levelUpCoinsDoubleRV;
    rewards.newLevel = data.playerLevel;
    Say(Art().vo_levelup);
    LevelUpOverlay::Instance()->Open(rewards, data.levelUpFreeBoosters, data.mysteryBoxData);
    return true;
}

void SlotsGameController::RecordSpin(const SpinData& data, bool bigWin)
{
    constexpr std::array TIERS{"Beginner", "High Limit", "High Roller"};
    // A category outside the three names leaves the tier of the last spin in place.
    if (const int category = BetCategory(); category >= 0 && category < std::ssize(TIERS))
        m_bettingTier = TIERS.at(category);
    // The first match decides: a prize that is also a big win is recorded as a jackpot, and a win
    // with free spins left as a free spin.
    m_roundResult = WonPrize()              ? "Jackpot"
                    : bigWin                ? "Big Win"
                    : m_freeSpinCounter > 0 ? "Free Spin"
                    : m_totalWin > 0        ? "Regular Win"
                                            : "Lost";

    // Signed, because the win is subtracted from it below. A bet of 500 with a win of 200 loses
    // 300; with a win of 800 the difference is negative and counts as 0.
    const auto bet = static_cast<std::int64_t>(SlotsHUD::Instance()->TotalBet());
    const auto game = data.minigameData.value_or(MinigameRewardsDataModel());
    const auto& piece = data.furniture;
    const auto& item = data.collection;
    EventManager::Instance()->Record_Slots_Spin({
        .gameType = "Slots",
        .tableType = "None",
        .slotsType = ToString(m_themeType),
        .betAmount = static_cast<int>(bet),
        .isMiniGame = m_bIsBonus,
        .minigameAmountWon = game.prizeValue,
        .linesWon = static_cast<int>(m_winningLines.size()),
        .isFreeSpin = m_bIsScatter,
        .isBigWin = bigWin,
        .machineType = Profile::CurrentTheme.Name(),
        .roundResult = m_roundResult,
        .spinCount = PlayerDataManager::Instance()->SlotsSpinCount(),
        .stellonCode = Profile::CurrentTheme.ShortName(),
        .amountWon = static_cast<int>(m_totalWin),
        .coinsLost = static_cast<int>(std::max<std::int64_t>(0, bet - m_totalWin)),
        .bonusItemGet = m_bonusItemGet,
        .bonusItemType = m_bonusItemType,
        .bettingTier = m_bettingTier,
        .diamondsAwarded = data.droppedDiamonds,
        .entriesAwarded = data.EntriesEarned(),
        .furnitureAwarded =
            piece ? DesignHomeManager::GetFurnitureFullName(FurnitureType(piece->type), FurnitureClass(piece->index))
                  : "",
        .collectibleAwarded =
            item ? CollectiblesManager::Instance()->GetCollectionNames(CollectiblesType(item->type), item->index) : "",
        .minigameCurrencyWon = game.prizeType,
    });
}

void SlotsGameController::PlayResultVoice() const
{
    const auto met = [this](SlotReward sound) { return std::ranges::count(m_rewardSounds, sound) > 0; };
    if (IsInTutorial())
        return;
    // Five in a row is spoken each time, even if it pays no coins. Another win gets a line in 60
    // of 101 cases, and with a wild 15 of 101 of those go to the wild line. A loss gets one in 50
    // of 101.
    if (met(SlotReward::FiveLines))
        Say(Art().vo_fiveinarow);
    else if (m_totalWin > 0 && DrawsAbove(40))
        met(SlotReward::Wild) && DrawsAbove(85) ? Say(Art().vo_wilds) : SayOneOf(Art().vo_positive);
    else if (m_totalWin == 0 && DrawsAbove(50))
        SayOneOf(Art().vo_negative);
}

void SlotsGameController::TakeServerBalances()
{
    // Taking the data out empties m_unsettled, so a second call cannot show the same tournament
    // standings again.
    const std::optional<SpinData> data = std::exchange(m_unsettled, std::nullopt);
    PlayerDataManager::Instance()->SetDiamonds(static_cast<int>(m_enforceCur4));
    // By the machine's own record: on the way out, the profile's flag may be down already.
    if (!m_tournamentDetails)
        PlayerDataManager::Instance()->SetCoins(m_enforceCur3);
    else if (const SlotsHUD* hud = SlotsHUD::IfOpen(); hud && data)
        hud->Tournament_HUD()->UpdateData(data->coins, data->numParticipants, data->topPlayersList);
}

// Takes the place of GoOn during the tutorial: it shows no advert and starts no spin, but gives
// the input back and moves to the next screen.
Routine SlotsGameController::AdvanceTutorial()
{
    co_await Wait(0.5s);
    m_doneSpinning = true;
    SlotsHUD* hud = SlotsHUD::Instance();
    hud->EnableInput(true);
    // Free spins won here wait for the tutorial's next spin, and the server plays them at the bet that won them.
    if (m_freeSpinCounter > 0)
        hud->EnableBetInput(false);
    m_blackout->Close();
    if (auto* tutorial = TutorialOverlay::Exist())
        tutorial->NextScreen();
}

Routine SlotsGameController::GoOn(bool withoutAdvert)
{
    m_doneSpinning = true;
    AdsManager::Instance()->ShowInterstitialAdWithConstraints(AdsManager::SLOT_SPIN,
                                                              withoutAdvert ? std::optional(false) : std::nullopt);
    // With winning lines the blackout stays, as CycleAnimations goes on showing them.
    if (m_winningLines.empty())
        m_blackout->Close();

    // Free spins start by themselves and return here, so the input is not handed back until the
    // last one is over.
    if (m_freeSpinCounter > 0) {
        co_await Wait(PAUSE_BETWEEN_SPINS);
        // A panel may have opened during the pause.
        co_await WaitUntil([this] { return !m_bIsInBonusOverlay; });
        CoroutineSpinWheel();
        co_return;
    }

    const auto autoSpins = [] { return SlotsHUD::Instance()->AutoSpinCount() > 0 && !ShopOverlay::IfOpen(); };
    const Seconds nextSpin = engine::Time::Now() + PAUSE_BETWEEN_SPINS;
    // Without automatic spins this passes at once and the player need not wait. With them it lasts
    // 2 s, but ends early when they are stopped or the shop opens.
    co_await WaitUntil([&] { return !autoSpins() || engine::Time::Now() >= nextSpin; });
    SlotsHUD* hud = SlotsHUD::Instance();
    // Asked again, since the wait can end for either reason.
    if (!autoSpins()) {
        HandBackInput();
    } else if (hud->TotalBet() <= hud->Balance()) {
        CoroutineSpinWheel();
    } else {
        // The balance no longer covers the bet: the automatic spins end and the input comes back
        // before the refusal is shown.
        hud->OnClickStop();
        HandBackInput();
        hud->RefuseBet(true);
    }
}

void SlotsGameController::HandBackInput()
{
    SlotsHUD::Instance()->SetAutoSpinCount(0);
    SlotsHUD::Instance()->EnableInput(true);
    // The free spins are over: the lively tune would otherwise go on until the player spins again.
    if (std::exchange(m_isAutoSpin, false))
        ResumeMusic();
    StartRoutine(CycleAnimations());
}

// The winnings must be shown before ApplyCashWin, which sets the total back to 0.
void SlotsGameController::ApplyBonusWin(int /*p_multiplier*/, std::int64_t p_add)
{
    m_totalWin += p_add;
    if (p_add > 0 && !IsOnTournament())
        PlayerDataManager::Instance()->AddCoins(p_add);
    if (auto* hud = SlotsHUD::Exist())
        hud->UpdateWinnings(m_totalWin);
    ApplyCashWin();
}

void SlotsGameController::ApplyCashWin()
{
    // Lets ShowResultSequence go on, as it waits for this flag to fall.
    m_bIsInBonusOverlay = false;
    m_totalWin = 0;
    ShowBonusScene(false);
}

void SlotsGameController::AskForRatingLater()
{
    constexpr int LAST_LEVEL_UNASKED = 5;
    // Players are asked from level 6 on, and not again once they have rated.
    if (PlayerDataManager::Instance()->Level() > LAST_LEVEL_UNASKED && !RateOverlay::Instance()->rated)
        RateOverlay::Instance()->shouldOpen = true;
}

// The count is not changed here: the label shows what m_freeSpinCounter already holds.
void SlotsGameController::AddFreeSpin(int /*p_val*/) const
{
    ShowFreeSpinBorder(true);
    SlotsHUD::Instance()->UpdateFreeSpinLabel(m_freeSpinCounter);
}

} // namespace game
