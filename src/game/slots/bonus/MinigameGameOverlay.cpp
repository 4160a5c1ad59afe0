/*
 * Runs a picking game whose outcome is settled before the first tap. Open takes the prize data and
 * dresses the tiles, each pick reveals the next value of the sequence, and the last one starts
 * EndMinigame after a second. That shows the result, applies the win, frees the HUD and closes.
 * The number of picks made, set against the length of the sequence, decides when the game is over.
 */
#include "game/slots/bonus/MinigameGameOverlay.h"

#include "game/analytics/events/EventManager.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/slots/bonus/ResultOverlay.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

void MinigameItem::SetSelected(std::string_view m_value) const
{
    m_button.SetInteractable(false);
    m_selectedText.SetText(m_value);
}

void MinigameItem::SetNotSelected(std::int64_t m_value) const
{
    m_button.SetInteractable(false);
    m_notSelectedText.SetText(std::to_string(m_value));
}

void MinigameGameOverlay::Awake()
{
    // The pointer is captured by copy, since a reference to the loop variable would dangle once
    // the loop ends.
    for (const MinigameItem* tile : m_minigameItems)
        tile->Root().OnClick(this, [this, tile] { OnClickItem(*tile); });
}

void MinigameGameOverlay::Open(AWSResponseModels::MinigameRewardsDataModel p_data)
{
    Open();
    data = std::move(p_data);
    m_minigameTally = 0;
    m_secondSubtitleText.SetText("Pick three symbols to reveal what you've won!");
    const auto& symbols = UnpackedThemeStorage::Instance()->minigameSymbols;
    for (std::size_t index = 0; index < m_minigameItems.size(); ++index)
        m_minigameItems[index]->Init(symbols.at(index % symbols.size()));

    const Theme theme = Profile::CurrentTheme;
    EventManager::Instance()->Record_Slots_StartMinigame(
        theme.Name(), ToString(SlotsGameController::Instance()->CurrentThemeType()), theme.ShortName());
    // The game ends when the whole sequence is picked, so one longer than the number of tiles
    // could never be finished.
    if (data.prizeSequence.size() > m_minigameItems.size())
        data.prizeSequence.resize(m_minigameItems.size());
    // Without values no pick can end the game, so it ends at once.
    if (data.prizeSequence.empty())
        EndMinigame();
}

void MinigameGameOverlay::Close()
{
    // An EndMinigame still waiting would otherwise open the result and apply the win after the
    // overlay has closed.
    CancelInvokes();
    Overlay::Close();
}

void MinigameGameOverlay::OnClickItem(const MinigameItem& p_item)
{
    // Ignores taps in the second before the end, which would read past the sequence.
    if (m_currentPick == data.prizeSequence.size())
        return;
    AudioManager::Instance()->PlaySound("sfx_tap_alt");
    // The order of the picks counts, not the tile: with 2, 5, 3 the first tile tapped shows 2,
    // whichever it is, and the tally ends at 10.
    const int value = data.prizeSequence[m_currentPick++];
    m_minigameTally += value;
    p_item.SetSelected(std::to_string(value));
    if (m_currentPick == data.prizeSequence.size())
        Invoke(1s, [this] { EndMinigame(); });
}

void MinigameGameOverlay::EndMinigame()
{
    constexpr double RESULT_SPEED = 0.35;

    SlotsGameController* controller = SlotsGameController::Instance();
    const std::uint64_t bet = SlotsHUD::Instance()->TotalBet();
    AudioManager::Instance()->PlaySound("sfx_minigameover");
    AudioManager::Instance()->PlaySound(UnpackedThemeStorage::Instance()->vo_bonus_win);
    ResultOverlay::Instance()->Open(
        "NICE GAME",
        fmt::format("You've won {} {}!\n<size=50>Bet of {} times your picks {}x and a multiplier of x{}.</size>",
                    Tools::ConvertChips(data.prizeValue), SlotsGameController::IsOnTournament() ? "Points" : "Coins",
                    Tools::ConvertChips(bet), m_minigameTally, data.multiplier),
        RESULT_SPEED);
    // The win is the prizeValue that came with the data. Bet, tally and multiplier explain it in
    // the text and go into the event, but it is not calculated from them here.
    controller->ApplyBonusWin(1, static_cast<std::int64_t>(data.prizeValue));
    SlotsHUD::Instance()->minigameActive = false;

    const Theme theme = Profile::CurrentTheme;
    EventManager::Instance()->Record_Slots_EndMinigame(theme.Name(), ToString(controller->CurrentThemeType()),
                                                       theme.ShortName(), bet, static_cast<int>(m_minigameTally),
                                                       data.multiplier, data.prizeValue);
    Close();
    SlotsGameController::AskForRatingLater();
}

} // namespace game
