// Choosing the bet.
#include "game/slots/hud/SlotsHUD.h"

#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/framework/Profile.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

// In a tournament this is the tournament's own stack, and asking for it makes the tournament panel
// if there is none yet.
std::uint64_t SlotsHUD::Balance() const
{
    return SlotsGameController::IsOnTournament() ? Tournament_HUD()->Coins() : PlayerDataManager::Instance()->Coins();
}

int SlotsHUD::StepCount() const
{
    return static_cast<int>(SlotsConstants::BetSteps(m_betCategory).size());
}

// An index outside the table gives 0, the same as a filler step, so callers need one test for
// both.
std::uint64_t SlotsHUD::StepValue(int index) const
{
    return index >= 0 && index < StepCount() ? SlotsConstants::BetSteps(m_betCategory)[index] : 0;
}

// Passes over steps of zero and wraps at both ends. At a distance of the full count it is back
// where it started, and an empty table gives 0.
int SlotsHUD::NextStep(int from, int direction) const
{
    const int count = StepCount();
    for (int distance = 1; distance <= count; ++distance) {
        // Adding count keeps the index from going negative: with 5 steps, one down from 0 gives
        // -1, then 4.
        if (const int index = ((from + direction * distance) % count + count) % count; StepValue(index) > 0)
            return index;
    }
    return 0;
}

void SlotsHUD::InitStartingBet()
{
    // A bet is recommended when the balance lasts this many spins.
    constexpr std::uint64_t SPINS_IN_HAND = 100;

    m_betCategory = SlotsGameController::BetCategory();
    if (SlotsGameController::IsInTutorial()) {
        Profile::SetStartingBet(TutorialOverlay::Exist()->StartingBet());
    } else {
        // Ends on the last positive step within a hundredth of the balance: 50,000 coins allow a
        // bet of 500. The loop stops at the first step above that, so it relies on rising steps.
        // If none fits, the stored starting bet stays.
        for (int index = 0; index < StepCount() && StepValue(index) <= Balance() / SPINS_IN_HAND; ++index) {
            if (StepValue(index) > 0)
                Profile::SetStartingBet(index);
        }
    }
    UpdateTotalBetLabel(Profile::GetStartingBet());
}

void SlotsHUD::UpdateTotalBetLabel(int p_index)
{
    // A step that was remembered from another table may be filler in this one, or lie beyond it.
    m_betTableIndex = StepValue(p_index) > 0 ? p_index : FirstStep();
    Profile::SetBetIndex(m_betTableIndex);
    m_totalBetValue = StepValue(m_betTableIndex);
    m_lineValue = Profile::GetLineCount();
    m_betValue = m_lineValue > 0 ? m_totalBetValue / m_lineValue : 0;
    m_totalBetLabel.SetText(Tools::ConvertChips(m_totalBetValue));
    ShowSpinReady(m_inputEnabled && SpinLeadsOn());
}

void SlotsHUD::SetBet(int p_betIndex, bool silent)
{
    if (!silent)
        AudioManager::Instance()->PlaySound("sfx_slots_increment");
    UpdateTotalBetLabel(p_betIndex);
    // Stores the index that was really set, since UpdateTotalBetLabel may have replaced the given
    // one.
    Profile::SetLastBetIndex(m_betTableIndex);
}

void SlotsHUD::SetBetByValue(std::uint64_t bet)
{
    const auto steps = SlotsConstants::BetSteps(m_betCategory);
    // Zero would match a filler step, and a value that is not in the table leaves the bet alone.
    if (const auto match = std::ranges::find(steps, bet); match != steps.end() && bet > 0)
        SetBet(static_cast<int>(match - steps.begin()), true);
}

void SlotsHUD::OnClickAddBet()
{
    SetBet(NextStep(m_betTableIndex, 1));
}

void SlotsHUD::OnClickLessBet()
{
    AudioManager::Instance()->PlaySound("sfx_slots_decrement");
    SetBet(NextStep(m_betTableIndex, -1), true);
}

void SlotsHUD::OnClickMaxLines()
{
    AudioManager::Instance()->PlaySound("sfx_slots_maxbet");
    int tooHigh = std::clamp(Profile::GetStartingBet(), 0, StepCount());
    while (tooHigh < StepCount() && StepValue(tooHigh) <= Balance())
        ++tooHigh;
    // For steps of 100, 200 and 500 and a balance of 300, a walk from index 0 stops at 2, and the
    // bet becomes 200. From the first step NextStep would wrap to the top, so that case is kept
    // apart.
    SetBet(tooHigh <= FirstStep() ? FirstStep() : NextStep(tooHigh, -1), true);
}

void SlotsHUD::FirstFreeSpin()
{
    const std::uint64_t cap = PlayerDataManager::Instance()->Level() < 4 ? 50'000 : 100'000;
    int index = m_recommendedIndex;
    if (StepValue(index) > cap) {
        // Reached when the recommended step lies above the cap, so a step that ends the loop
        // exists.
        for (index = 0; StepValue(index) < cap;)
            ++index;
    }
    UpdateTotalBetLabel(index);
}

void SlotsHUD::EnableBetInput(bool /*enable*/) const
{
    for (const engine::Button& button : {m_addBetButton, m_lessBetButton, m_maxBetButton})
        button.SetInteractable(false);
}

void SlotsHUD::UpdateMinMaxBtn(bool p_bool) const
{
    if (!p_bool)
        return;
    m_addBetButton.SetInteractable(m_betTableIndex != StepCount() - 1);
    m_maxBetButton.SetInteractable(m_betTableIndex != StepCount() - 1);
    m_lessBetButton.SetInteractable(m_betTableIndex != 0);
}

void SlotsHUD::UpdateTotalLinesLabel() const
{
    m_totalLinesLabel.SetText(std::to_string(m_lineValue));
}

} // namespace game
