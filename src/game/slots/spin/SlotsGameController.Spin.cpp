// From the spin button to the applied reply.
#include "game/slots/spin/SlotsGameController.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/analytics/SwrveManager.h"
#include "game/backend/api/AWSController.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/features/FeaturePools.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/reels/SlotsCellAnimation.h"
#include "game/slots/reels/SlotsWheelSpin.h"

namespace game {

using namespace AWSResponseModels;

namespace {

constexpr Seconds RETRY_INTERVAL = 1s;
constexpr Seconds SPIN_TIMEOUT = 10s;
constexpr Seconds MINIMUM_SPIN_TIME = 1s;

} // namespace

// Starts one spin, or puts it off. While a bonus overlay is up, nothing is charged or cleared; the
// method only calls itself again a second later, until the overlay is gone or the machine is
// closed. After that it takes the bet, clears the last result and hands over to SpinWheelSequence.
void SlotsGameController::CoroutineSpinWheel()
{
    // A call can come while an earlier retry still waits. Without this stop the timer would fire
    // later and start a second spin.
    m_spinRetry.Stop();
    if (!IsActive())
        return;
    if (m_bIsInBonusOverlay) {
        m_spinRetry = Invoke(RETRY_INTERVAL, [this] { CoroutineSpinWheel(); });
        return;
    }

    SlotsHUD* hud = SlotsHUD::Instance();
    // The server plays pending free spins for nothing. The first is taken here like a paid spin, which its reply
    // settles, but only when the balance covers it: it must not keep the player from free spins.
    const bool betTaken = m_freeSpinCounter == 0 && !(m_pendingFreeSpins && hud->TotalBet() > hud->Balance());
    // With 500 coins, a bet of 1000 and pending free spins, nothing is taken; with 2000 coins the
    // 1000 are. The flag goes along with the spin, so that AbandonSpin gives back only what was
    // really taken.
    if (betTaken)
        IsOnTournament() ? hud->Tournament_HUD()->MinusCoins(hud->TotalBet())
                         : PlayerDataManager::Instance()->MinusCoins(hud->TotalBet());
    // Sticky wilds last for a series of free spins, so the pool is emptied only by a spin that
    // starts with the counter at 0.
    if (m_freeSpinCounter == 0)
        m_stickyPool->EmptyPool();
    m_stickyPool->ActivatePool();
    // ClearResult stops all routines, so it has to run before SpinWheelSequence is started below;
    // the other way round it would end the new spin at once.
    ClearResult();
    hud->ShowBonus(false);
    hud->UpdateMessage(fmt::format("Playing {} lines. No purchase necessary for prizes. Good luck!", m_totalLines));
    // Free spins that the machine brought back stay in sight through the first of them, until its reply counts them.
    hud->UpdateFreeSpinLabel(m_pendingFreeSpins ? m_dataHolder.playerFreeSpinData->count : m_freeSpinCounter);
    AudioManager::Instance()->PlaySound("sfx_spinning", true);
    StartRoutine(SpinWheelSequence(betTaken));
}

// One spin as a routine: it sets the reels turning, posts the request, applies the reply and holds
// the reels for the minimum time. Then it either abandons the spin or stops the reels and starts
// the result sequence.
Routine SlotsGameController::SpinWheelSequence(bool betTaken)
{
    // Read before the request, because the reply overwrites the counter. A count of 1 makes this
    // spin free even when the reply brings it down to 0, and the paid spin that wins a series does
    // not count as free itself.
    const bool isFree = m_freeSpinCounter > 0;
    // The exchange stores the new mode and yields the old one, so the music is restarted only when
    // the mode changes and not at each spin of a series.
    if (const bool isAuto = SlotsHUD::Instance()->AutoSpinCount() > 0 || isFree;
        std::exchange(m_isAutoSpin, isAuto) != isAuto)
        ResumeMusic();
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->IsSlotFirstSpin();
    if (isFree)
        player->SetSlotsSpinCount(player->SlotsSpinCount() + 1);
    m_doneSpinning = false;

    // The exchange sits last so that it runs only for a free spin of this theme; the flag set by
    // the winning spin thus survives until then. After a paid spin wins 5 free spins, the first
    // finds the flag true, clears it and converts nothing, and the second is the first to convert.
    const bool wildsStick = m_themeType == ThemeType::StickyWild && isFree && !std::exchange(m_firstFreeSpin, false);
    for (SlotsWheelSpin* reel : m_spinWheels) {
        if (wildsStick)
            reel->ConvertToStickyWild();
        reel->Spin(m_isAutoSpin, false, 0, true);
    }

    const Seconds start = engine::Time::RealNow();
    engine::Future<engine::Json> answer;
    co_await AWSController::Instance()->SignedPostAsync(SpinEndpoint(), "", answer.Resolver(), SPIN_TIMEOUT);
    // The reply is applied before the minimum wait, so its symbols are handed over while the reels
    // still turn. From here on the counters and m_unsettled hold the new state, though the player
    // has seen none of it yet.
    const auto reply = AcceptReply(co_await answer);
    // The time is measured from before the request: a reply after 0.3 s is held for another 0.7 s,
    // one after 2.5 s not at all. A failed spin waits too, so the reels do not stop the moment
    // they start.
    if (const Seconds elapsed = engine::Time::RealNow() - start; elapsed <= MINIMUM_SPIN_TIME)
        co_await Wait(MINIMUM_SPIN_TIME - elapsed);
    if (!reply) {
        // AbandonSpin calls StopAllRoutines while this routine is running, so nothing but the
        // return may follow it.
        AbandonSpin(betTaken);
        co_return;
    }

    co_await StopReels();
    SlotsHUD::Instance()->UpdateMessage("");
    CheckIfWon();
    // The count is already the reply's, so the border appears at the end of the spin that wins
    // free spins and goes at the end of the last one.
    ShowFreeSpinBorder(m_freeSpinCounter > 0);
    StartRoutine(ShowResultSequence(*reply->data, reply->jackpotData));
}

// Builds the path from player, bet, machine and table. The table is the tournament's id if there
// is one, else the id for the bet category, else empty.
std::string SlotsGameController::SpinEndpoint() const
{
    using engine::Strings::PercentEncode;
    const auto& categories = m_dataHolder.slotCategoryIds;
    // BetCategory can return a negative number during a tournament. The cast turns it into a huge
    // one, so the single size check below rejects it as well.
    const auto category = static_cast<std::size_t>(BetCategory());
    const std::string table = m_tournamentDetails            ? m_tournamentDetails->tournamentId
                              : category < categories.size() ? categories[category]
                                                             : "";
    // The two ids are encoded because a slash or question mark in them would change the path.
    return fmt::format("slots/{}/{}/{}/{}", Api::PlayerId(), SlotsHUD::Instance()->TotalBet(),
                       PercentEncode(m_dataHolder.pk), PercentEncode(table));
}

// Checks the reply first and changes state only afterwards, so a refused spin leaves the free-spin
// counters as they were. An empty result tells SpinWheelSequence to abandon the spin; the player
// has been told why by then.
std::optional<SpinResponseModel> SlotsGameController::AcceptReply(const engine::Json& reply)
{
    using engine::json::ValueOr;
    // A reply without a status counts as failed.
    if (!ValueOr(reply, "status", false)) {
        NoInternetOverlay::Instance()->Open("SPIN FAILED", "", "OKAY", {}, false, true, "SLOT SPIN");
        return std::nullopt;
    }
    auto response = engine::json::Read<SpinResponseModel>(reply);
    // The code below dereferences the reels and, depending on the theme, the converted reels or
    // the cumulative data without another test. It relies on IsPlayable to refuse a reply that
    // lacks them.
    if (!response || !response->data || !response->data->IsPlayable(m_themeType)) {
        ReportRefusal(reply);
        return std::nullopt;
    }

    const SpinData& data = *response->data;
    PlaceSymbols(*ReadReels(data.wheelList), response->jackpotData);
    // Kept so that Reset can still apply experience and balances when the player leaves before the
    // result has played out.
    m_unsettled = data;
    m_enforceCur3 = data.coins;
    m_enforceCur4 = data.diamonds;
    if (m_themeType == ThemeType::WildConverter)
        convertedWheels = *ReadReels(data.convertedWheelList);
    else if (m_themeType == ThemeType::Cumulative)
        cumulativeReward = static_cast<std::int64_t>(data.cumulativeData->cumulativeReward);
    // Free spins that the machine brought back are a series under way, whose wilds stick already.
    else if (m_themeType == ThemeType::StickyWild && m_freeSpinCounter == 0 && data.freeSpins > 0 &&
             !m_pendingFreeSpins)
        m_firstFreeSpin = true;
    // Must follow the test above, which compares the old count with the new: 0 before and 8 after
    // means that this spin started a series. The pending flag is cleared after it for the same
    // reason, and from here the counter alone tells how many spins are left.
    m_freeSpinCounter = data.freeSpins;
    m_pendingFreeSpins = false;
    TakeDrops(data);
    return response;
}

void SlotsGameController::ReportRefusal(const engine::Json& reply) const
{
    using engine::json::ValueOr;
    // A missing data object or error code ends up as an empty text, which matches neither
    // tournament code and leads to the general prompt.
    const auto code = ValueOr<std::string>(ValueOr(reply, "data", engine::Json()), "errorCode", "");
    TournamentHUD* tournament = SlotsHUD::Instance()->Tournament_HUD();
    if (!IsOnTournament())
        PromptOverlay::Instance()->Open(
            "SPIN FAILED", "Something went wrong with the spin, please try again. Make sure you have enough coins!");
    else if (code == "SLOTS_TOURNAMENT_ENDED")
        tournament->EndTournament("time");
    else if (code == "SLOTS_TOURNAMENT_PLAYER_NO_COINS")
        tournament->EndTournament("coins");
    else
        PromptOverlay::Instance()->Open("SPIN FAILED", "Something went wrong with the spin, please try again.");
}

void SlotsGameController::PlaceSymbols(const Screen& screen, const std::optional<JackpotData>& jackpotData)
{
    // The prize symbols take their art from the type, so it comes first.
    const bool showsPrizes = SwrveManager::ShowsInstantWins();
    // Three states: no value when prizes are not shown, an empty text when they are but this spin
    // has no jackpot, and otherwise the jackpot's code.
    m_jackpotType = showsPrizes ? std::optional(jackpotData ? jackpotData->shortCode : "") : std::nullopt;
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        m_spinWheels[reel]->RandomizeSymbols(false, screen[reel]);

    // For a game that the player's data does not hold yet, the prize icons are set up later, when
    // the lookup answers; the spin does not wait for it.
    if (showsPrizes && jackpotData && !jackpotData->gameId.empty()) {
        if (const SweepstakesDataModel* known = PlayerDataManager::Instance()->Sweepstakes()[jackpotData->gameId])
            ConfigureJackpotsForGame(*known);
        else
            LookupGame(jackpotData->gameId,
                       [this](const SweepstakesDataModel& game) { ConfigureJackpotsForGame(game); });
    }

    // The tutorial puts a prize on the last symbol of the last reel and, if prizes are shown, of
    // the one before. The type is changed just before each reel is filled again, so each gets its
    // own art, and the copy leaves the server's screen untouched.
    if (const auto* tutorial = TutorialOverlay::IfOpen(); tutorial && tutorial->shouldOverrideForInstantWins) {
        const auto showPrize = [&](int reel, std::string_view type) {
            ReelSymbols symbols = screen[reel];
            symbols.back() = SlotSymbol::Minor;
            m_jackpotType = type;
            m_spinWheels[reel]->RandomizeSymbols(false, symbols);
        };
        if (showsPrizes)
            showPrize(REEL_COUNT - 2, JackpotType::GIFT_CARD);
        showPrize(REEL_COUNT - 1, JackpotType::INSTAGRAM_SHOUTOUT);
    }
}

// Credits what the spin dropped as soon as the reply is accepted, while the reels still turn.
void SlotsGameController::TakeDrops(const SpinData& data)
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    const SlotsHUD* hud = SlotsHUD::Instance();
    if (data.droppedDiamonds > 0) {
        player->AddDiamonds(data.droppedDiamonds);
        hud->AnimateDiamond();
    }
    if (const int entries = data.EntriesEarned(); entries > 0) {
        if (engine::Random::Range(0, 101) > 50)
            AudioManager::Instance()->PlaySound(UnpackedThemeStorage::Instance()->vo_entries);
        hud->AnimateEntry(entries);
    }
    if (!data.submittedEntriesList.empty())
        player->SetEntries(data.submittedEntriesList);

    m_bonusItemGet = data.furniture || data.collection;
    // If a reply held both, furniture would win, here as in the branches below; the two must keep
    // the same order.
    m_bonusItemType = data.furniture ? "Furniture" : data.collection ? "Collection" : "none";
    if (const auto& piece = data.furniture) {
        DesignHomeManager::AddFurniture(FurnitureType(piece->type), FurnitureClass(piece->index), 1);
        TopBarHUD::Instance()->AnimateFurniture(FurnitureType(piece->type), FurnitureClass(piece->index),
                                                hud->GetSpinPosition());
    } else if (const auto& item = data.collection) {
        CollectiblesManager::Instance()->AddCollectible(CollectiblesType(item->type), item->index, 1);
        TopBarHUD::Instance()->AnimateCollection(CollectiblesType(item->type), item->index, hud->GetSpinPosition());
    }
}

// Undoes a spin that got no usable reply: stops the reels with no extra passes, returns the bet to
// the purse it came from and gives the controls back. The amount is read from the HUD again, so
// the bet must not change while a spin runs.
void SlotsGameController::AbandonSpin(bool betTaken)
{
    for (SlotsWheelSpin* reel : m_spinWheels)
        reel->Spin(m_isAutoSpin, false, 0, false);
    SlotsHUD* hud = SlotsHUD::Instance();
    hud->UpdateMessage("");
    m_doneSpinning = true;
    AudioManager::Instance()->StopSoundEffects();
    StopAllRoutines();
    if (betTaken)
        IsOnTournament() ? hud->Tournament_HUD()->AddCoins(hud->TotalBet())
                         : PlayerDataManager::Instance()->AddCoins(hud->TotalBet());
    hud->OnClickStop();
    hud->EnableInput(true);
    // The free spins still wait, and the server plays them at the bet that won them.
    if (m_freeSpinCounter > 0 || m_pendingFreeSpins)
        hud->EnableBetInput(false);
}

void SlotsGameController::LookupGame(std::string gameId, std::function<void(const SweepstakesDataModel&)> callback)
{
    // The lambda owns the id and the callback, because the reply arrives after this method has
    // returned. If the fetch fails or the game is still unknown afterwards, the callback is not
    // called.
    const auto onReply = [gameId = std::move(gameId), callback = std::move(callback)](const engine::Json& reply) {
        const SweepstakesDataModel* game =
            SlotsHUD::TakeSweepstakes(reply) ? PlayerDataManager::Instance()->Sweepstakes()[gameId] : nullptr;
        if (game)
            callback(*game);
    };
    StartRoutine(AWSController::Instance()->SignedGetAsync("player/" + Api::PlayerId(),
                                                           CurrentSweepstakesResponseModel::QUERY, onReply));
}

void SlotsGameController::ConfigureJackpotsForGame(const SweepstakesDataModel& model)
{
    // Set before the loop, since ConfigureJackpotsWheel reads it for each prize cell.
    m_globalJackpot = model.reportingShortCode.starts_with("ALL");
    for (const SlotsWheelSpin* reel : m_spinWheels)
        ConfigureJackpotsWheel(*reel);
}

void SlotsGameController::ConfigureJackpotsWheel(const SlotsWheelSpin& wheel) const
{
    for (SlotsCell* cell : wheel.ReelWheel()->Cells()) {
        if (!IsPrize(cell->Symbol()))
            continue;
        cell->SetSymbol(cell->Symbol());
        if (const SlotsCellAnimation* layers = cell->CellAnimation())
            layers->ConfigureIcons(true, m_globalJackpot);
    }
}

// Chooses between the two tracks by the same condition that SpinWheelSequence uses for its mode.
// Free spins alone are enough for the auto track.
void SlotsGameController::ResumeMusic() const
{
    if (!IsActive())
        return;
    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    AudioManager::Instance()->PlayMusic(
        SlotsHUD::Instance()->AutoSpinCount() > 0 || m_freeSpinCounter > 0 ? art.bgm_auto : art.bgm);
}

} // namespace game
