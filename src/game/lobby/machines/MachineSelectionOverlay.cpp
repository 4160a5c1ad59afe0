/*
 * Fills and runs the bet-category picker for one machine. Opening it for a chapter resets the
 * popup and the purchase state, caches the diamond prices and has each category button draw its
 * bets and lock. A tap on a button comes back with its category: an unlocked one leads to the
 * theme lobby, which starts the entry, and a locked one with a price needs a confirming tap before
 * the backend is asked. The reply updates the player data first, then redraws the picker and the
 * lobby where they still exist.
 */
#include "game/lobby/machines/MachineSelectionOverlay.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/FavoriteOverlay.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/dormant/jackpots/ProgressiveOverlay.h"
#include "game/slots/machine/SlotsConstants.h"
#include "game/slots/machine/SlotsDataManager.h"

namespace game {

namespace {

using engine::Strings::Grouped;

/// Nothing where the catalogue's list is short.
std::optional<int> At(const std::vector<int>& list, int category)
{
    // Negative categories are refused as well, before the list is indexed. A list of three answers
    // for 0 to 2, and 3 gives nothing.
    return category >= 0 && category < std::ssize(list) ? std::optional(list[category]) : std::nullopt;
}

// Returns a copy, so callers need no null check. A chapter that the catalogue lacks gets a default
// record whose index is the chapter less one, which still picks its tile art.
SlotsDataManager::SlotsDataModel RecordOf(int chapter)
{
    const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(Theme::FromChapter(chapter));
    return record ? *record : SlotsDataManager::SlotsDataModel{.index = chapter - 1};
}

} // namespace

void CategoryButton::Init(int chapter, int p_category)
{
    category = p_category;
    std::span<const std::uint64_t> bets = SlotsConstants::BetSteps(category);
    // Trailing zeros are padding, not bets: {100, 200, 0, 0} shrinks to {100, 200}, so that back()
    // is the highest real bet. A list of zeros ends up empty and shows "-" at both ends.
    while (!bets.empty() && bets.back() == 0)
        bets = bets.first(bets.size() - 1);
    // In the Beginner tier the lowest bet moves up one step for every ten chapters, by integer
    // division: chapter 7 starts at step 0 and chapter 25 at step 2. A step past the end of the
    // list shows "-".
    const std::size_t lowest = category == static_cast<int>(BettingTier::Beginner) ? chapter / 10 : 0;
    m_minValue.SetText(lowest < bets.size() ? Grouped(bets[lowest]) : "-");
    m_maxValue.SetText(bets.empty() ? "-" : Grouped(bets.back()));

    const SlotsDataManager::SlotsDataModel record = RecordOf(chapter);
    const bool locked = !SlotsDataManager::Instance()->IsMachineCategoryUnlocked(chapter, category);
    const std::optional<int> price = At(record.unlockDiamonds, category);
    const std::optional<int> level = At(record.unlockLevels, category);
    m_icon.SetSprite(MachineArt::Tile(Theme::FromValue(record.index)));
    m_icon.SetTint(locked ? engine::Color{77, 77, 77} : engine::Color{});
    Root().Set("locked", locked);
    // The price and the level each show only on a locked category for which the catalogue has that
    // value. The zero written as a fallback below therefore stays hidden.
    m_diamondObj.SetActive(locked && price);
    m_diamondText.SetText(std::to_string(price.value_or(0)));
    m_levelObj.SetActive(locked && level);
    m_levelText.SetText(std::to_string(level.value_or(0)));

    m_unlockAnimation.SetActive(false);
    m_DLLock.SetActive(false);
    // The same buttons are filled again for each machine, so the normal look is restored before
    // the tournament look may replace it.
    objectToDisable.SetActive(true);
    tournamentObjects.SetActive(false);
    if (Profile::GetGameMode() == GameMode::TournamentLobby)
        tournamentHUD();
}

void CategoryButton::OnTap() const
{
    Lobby::PlayTap();
    MachineSelectionOverlay::Instance()->OnTapCategory(category);
}

void CategoryButton::fillDownload(double progress) const
{
    m_DLProgressBar.SetFill(progress);
    m_progressText.SetText(Lobby::Percentage(progress));
}

void CategoryButton::tournamentHUD() const
{
    objectToDisable.SetActive(false);
    tournamentObjects.SetActive(true);
}

void MachineSelectionOverlay::Awake()
{
    Child("m_btnClose").OnClick(this, &MachineSelectionOverlay::Close);
    Child("m_tournamentButton").OnClick(this, &MachineSelectionOverlay::OpenTournamentLobby);
}

// The content is filled before the overlay shows. An overlay still closing from the last use is
// brought back at once, and then opened as usual.
void MachineSelectionOverlay::Open(int chapter)
{
    Init(chapter);
    if (IsClosing())
        ShowAtOnce();
    Open();
}

void MachineSelectionOverlay::Init(int chapter)
{
    ClosePopup();
    m_theme = chapter;
    // A confirmation given for one machine must not buy a category of the next. With this flag
    // set, the old m_categoryTap has no effect on a purchase.
    m_isFirstTap = true;
    m_diamonds = RecordOf(chapter).unlockDiamonds;
    instantWinReferences.SetActive(SwrveManager::ShowsInstantWins());
    for (int category = 0; category < std::ssize(m_catbutton); ++category)
        m_catbutton[category]->Init(chapter, category);
}

// For leaving without entering a machine. EnterAt calls the base Close instead, and so skips the
// tap sound, the theme lobby's closing and the drawer.
void MachineSelectionOverlay::Close()
{
    Lobby::PlayTap();
    Overlay::Close();
    if (FavoriteOverlay::IfOpen() && !FavoriteOverlay::IfOpen()->IsClosing())
        Lobby::CloseIfOpen<ThemesOverlay>();
    if (Profile::GetOnTournament() == 0)
        TopBarHUD::Instance()->SetActiveDrawer(true);
}

// The order of the tests matters. Being unlocked wins over any price, and a missing price ends in
// "Coming soon" before the price is read. The first tap on an affordable category only arms it:
// tapping 2, then 3, then 3 again buys 3, because the tap on 3 moved the confirmation there.
void MachineSelectionOverlay::OnTapCategory(int category)
{
    const std::optional<int> price = At(m_diamonds, category);
    if (SlotsDataManager::Instance()->IsMachineCategoryUnlocked(m_theme, category)) {
        EnterAt(category);
    } else if (!price) {
        OpenPopup(category, "Coming soon");
    } else if (!m_isFirstTap && category == m_categoryTap) {
        Unlock(category, *price);
    } else if (PlayerDataManager::Instance()->Diamonds() < *price) {
        OpenPopup(category, "Not enough diamonds");
    } else {
        OpenPopup(category, "Tap again to unlock!");
        m_isFirstTap = false;
        m_categoryTap = category;
    }
}

void MachineSelectionOverlay::EnterAt(int category)
{
    Overlay::Close();
    const bool fromSweepstakes = Lobby::CloseIfOpen<SweepstakesLobbyCarousel>();
    // Written on both outcomes, so that a 1 from an earlier entry does not outlive it.
    engine::Preferences::SetInt("isSlotOpenFromSweepstakes", fromSweepstakes ? 1 : 0);
    Lobby::CloseIfOpen<FavoriteOverlay>();

    // The entry runs on the theme lobby, and the player is left there when it fails.
    ThemesOverlay* lobby = ThemesOverlay::Instance();
    lobby->BringForward();
    // The category is stored before the tile is clicked, because that click can start the entry at
    // once. TileOf makes the tile if the list has not reached it yet.
    lobby->SetBettingCategory(category);
    lobby->OnClickSlotsTheme(lobby->TileOf(m_theme));
}

void MachineSelectionOverlay::Unlock(int category, int price)
{
    using Model = SlotsDataManager::SlotsUnlockResponseModel;
    // Blocks further taps until the reply, so that one confirmation sends one request.
    ChangeInteractable(false);
    const std::string machine = engine::Strings::ToLower(RecordOf(m_theme).theme);
    // Captures values and not `this`, since the picker may be gone when the reply comes. It is
    // looked up again, and the player data is updated even without it.
    const auto onReply = [machine, category, price](const Api::Reply<Model>& reply) {
        MachineSelectionOverlay* picker = Exist();
        if (picker)
            picker->ChangeInteractable(true);
        if (!reply) {
            PromptOverlay::Instance()->Open("Machine Unlock", "Could not unlock machine, please try again.");
            return;
        }
        AudioManager::Instance()->PlaySound("sfx_themeunlocked");
        PlayerDataManager::Instance()->SetDiamonds(reply->cur4);
        PlayerDataManager::Instance()->SetUnlockedMachines(reply->playerUnlockedSlotMachines);
        if (picker) {
            // Init hides the unlock animation on each button, so the animation must be started
            // after it. Init also clears the confirmation that led here.
            picker->Init(picker->m_theme);
            picker->m_catbutton.at(category)->PlayUnlockAnimation();
        }
        if (ThemesOverlay* lobby = ThemesOverlay::Exist())
            lobby->UpdateInfo();
        EventManager::Instance()->Record_Slots_UnlockMachine(machine, category, price);
    };
    Api::PostBusy<Model>(
        fmt::format("slots/unlock/{}/{}/{}", Api::PlayerId(), engine::Strings::PercentEncode(machine), category), "",
        onReply);
}

void MachineSelectionOverlay::OpenPopup(int category, std::string_view text) const
{
    m_popupText.SetText(text);
    m_popupObject.Set("category", category);
    m_popupObject.SetActive(true);
}

void MachineSelectionOverlay::ChangeInteractable(bool on) const
{
    // Covers the category buttons only; the close button keeps working while a request runs.
    for (const CategoryButton* button : m_catbutton)
        button->ChangeInteractable(on);
}

void MachineSelectionOverlay::DownloadingProgress(double progress) const
{
    m_catbutton.at(m_categoryTap)->fillDownload(progress);
}

void MachineSelectionOverlay::SetDLLock(bool on) const
{
    m_catbutton.at(m_categoryTap)->SetDLLock(on);
}

// Does nothing for chapters other than 10, 12 and 13. The indicator is added on the first call and
// found again on later ones, and a button's place in the list serves as its betting tier.
void MachineSelectionOverlay::UpdateJackpots() const
{
    if (m_theme != 10 && m_theme != 12 && m_theme != 13)
        return;
    for (int tier = 0; tier < std::ssize(m_catbutton); ++tier) {
        const engine::Node label = m_catbutton[tier]->Root().Child("m_jackpotIndicator");
        if (!label.Get<ProgressiveJackpotIndicator>())
            label.Add<ProgressiveJackpotIndicator>(Theme::FromChapter(m_theme), static_cast<BettingTier>(tier));
        label.Get<ProgressiveJackpotIndicator>()->UpdateJackpot();
    }
}

void MachineSelectionOverlay::OpenTournamentLobby()
{
    Close();
    TopBarHUD::Instance()->ReturnToMainLobby(true);
    MainMenuOverlay::Instance()->OnClickTournament(true);
}

std::vector<engine::Sprite> MachineSelectionOverlay::SlotImages()
{
    std::vector<engine::Sprite> images;
    std::ranges::transform(Theme::AvailableThemes(), std::back_inserter(images), MachineArt::Tile);
    return images;
}

} // namespace game
