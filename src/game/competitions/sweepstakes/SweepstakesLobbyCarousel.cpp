/*
 * Runs the sweepstakes lobby, from fetching its sweeps to entering a machine. Opening it empties
 * the tabs' lists and has them fetched again; the reply comes back through a callback, which fills
 * the carousel and the prize list and is then kept for others to read. Each tab change closes
 * whatever lies over the lobby. A request to play goes through the chapter's tile, which decides
 * between entering the machine and showing the side panel.
 */
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"

#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/analytics/support/ZendeskManager.h"
#include "game/competitions/carousel/CarouselScrollView.h"
#include "game/competitions/lists/LazyList.h"
#include "game/competitions/sweepstakes/StellonTab.h"
#include "game/competitions/sweepstakes/SweepCards.h"
#include "game/competitions/sweepstakes/SweepstakesTabs.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/util/KeyedModelLookup.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemeButton.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/machine/SlotsDataManager.h"

namespace game {

namespace {

/// The carousel shows the item of this index in its middle until it is dragged.
constexpr int MIDDLE_INDEX = 3;
constexpr int BEHIND_EVERYTHING = -999;

bool IsUnlocked(int chapter)
{
    return SlotsDataManager::Instance()->IsMachineUnlocked(chapter);
}

bool IsCached(int chapter)
{
    return UnpackedThemeStorage::Instance()->IsCached(chapter);
}

} // namespace

void AdditionalSlotInfoPanel::Awake()
{
    Child("m_btnClosePanel").OnClick(this, &AdditionalSlotInfoPanel::Close);
}

// Only toggles tiles that exist already, so the chapter's tile must have been made before;
// IsSlotAvailableToPlay does that through TileOf.
void AdditionalSlotInfoPanel::Open(int chapter)
{
    CurrentChapter = chapter;
    for (const engine::Node& tile : tiles.DirectChildren())
        tile.SetActive(tile.Get<ThemeButton>()->Chapter() == chapter);
    SetActive(true);
}

void AdditionalSlotInfoPanel::Close()
{
    // IsOpen tests for this value, so it must be reset together with the visibility.
    CurrentChapter = -1;
    SetActive(false);
}

void SweepstakesLobbyCarousel::Awake()
{
    // Both callbacks use members that are attached further down, so neither may run before this
    // method has ended.
    m_tabs = Attach<SweepstakesTabs>(
        "m_tabs", [this](const auto& reply) { ShowSweepstakes(reply); }, [this] { OnTabChanged(); });
    m_headerGroup = Attach<CanvasGroupController>("m_headerGroup");
    m_carouselScrollView = Attach<CarouselScrollView>("m_carouselScrollView");
    m_stellonTab = Attach<StellonTab>("m_stellonTab");
    m_stellonTabAnimation = Attach<StellonTabAnimationController>("m_flightLayer", *this);

    Child("m_btnCloseStellon").OnClick(this, &SweepstakesLobbyCarousel::CloseStellonTab);
    Child("m_btnTerms").OnClick(this, OnClickTermsAndPrivacy);
    m_scrollViewToggle.OnClick(this, [this] {
        AudioManager::Instance()->PlayDefaultTapSound();
        m_scrollViewToggle.SetSelected(!m_scrollViewToggle.IsSelected());
        AdjustSweepstakeScrollsToggles();
    });
}

void SweepstakesLobbyCarousel::OpenTab(std::string_view tab)
{
    // The tab is chosen before the reload in Open, which fetches the sweeps only if their tab is
    // the selected one.
    m_tabs->Select(tab);
    Open();
}

void SweepstakesLobbyCarousel::Open()
{
    // A link that leads here from here has only just closed the lobby.
    if (IsClosing())
        ShowAtOnce();
    BaseOverlay::Open();
    Reload();
}

// The order matters: AdjustToggles fetches the sweeps only while their list is empty, so without
// the reset before it the old rows would stay. It also ends in OnTabChanged, so a reload closes
// the Stellon tab and the side panel.
void SweepstakesLobbyCarousel::Reload()
{
    currentSweepstakesResponseModel = {};
    m_tabs->Reset();
    m_tabs->AdjustToggles();
}

void SweepstakesLobbyCarousel::OnTabChanged() const
{
    // Any flight is finished first, so that none is still under way when the tab closes and the
    // header is shown again.
    m_stellonTabAnimation->StopAllAnimations();
    m_additionalSlotInfoPanel->Close();
    m_stellonTab->Close();
    m_headerGroup->SetVisible(true);
    AdjustSweepstakeScrollsToggles();
}

void SweepstakesLobbyCarousel::AdjustSweepstakeScrollsToggles() const
{
    m_carouselScrollView->SetVisible(m_tabs->ShowsSweeps() && m_scrollViewToggle.IsSelected());
}

// Takes the reply by value because it sorts and edits both lists before keeping them. The kept
// reply has sweeps by value and instant wins by end, while the rows come from a merged copy sorted
// by value throughout.
void SweepstakesLobbyCarousel::ShowSweepstakes(CurrentSweepstakesResponseModel reply)
{
    std::vector<SweepstakesStellonData> stellons;
    // Themes without a slot are left out, so the carousel offers only machines that the slots data
    // knows.
    for (const Theme machine : Theme::AvailableThemes()) {
        if (SlotsDataManager::Instance()->GetSlotFromTheme(machine))
            stellons.push_back({machine, machine.Chapter()});
    }
    const int start = engine::Preferences::GetInt("previous_slot_chapter", Theme::ZadarezIdevu.Chapter());
    m_carouselScrollView->UpdateData(StartingAt(std::move(stellons), start));
    m_carouselScrollView->SetupStarterOrdersInLayer();

    SweepstakesHelper::SortByValue(reply.activeSweeps);
    SweepstakesHelper::SortByEnd(reply.activeInstantWins);
    // An instant win's code has no type. With the "_" it reads like that of a sweep whose type is empty.
    for (SweepstakesDataModel& instantWin : reply.activeInstantWins)
        instantWin.reportingShortCode += '_';

    // Copied after the codes were changed, so that the rows, the player's models and the kept
    // reply all carry the same code for an instant win.
    std::vector<SweepstakesDataModel> all = reply.activeSweeps;
    all.insert(all.end(), reply.activeInstantWins.begin(), reply.activeInstantWins.end());
    PlayerDataManager::Instance()->Sweepstakes().AddModels(all);
    SweepstakesHelper::SortByValue(all);
    for (const SweepstakesDataModel& sweep : all)
        m_tabs->Sweeps().AddRow<CurrentSweepstakesTransitionPrefab>(sweep);
    currentSweepstakesResponseModel = std::move(reply);
}

std::vector<SweepstakesStellonData> SweepstakesLobbyCarousel::StartingAt(std::vector<SweepstakesStellonData> stellons,
                                                                         int chapter)
{
    // With eight Stellons and the wanted one at index 1, 1 - 3 gives -2, which wraps round to 6.
    // Rotating by 6 puts the old item 6 first and the wanted one at index 3, the middle. An
    // unknown chapter or an empty list is returned as it came, so the wrap never meets a size of
    // zero.
    if (const auto start = std::ranges::find(stellons, chapter, &SweepstakesStellonData::Chapter);
        start != stellons.end()) {
        const auto index = static_cast<int>(start - stellons.begin());
        std::ranges::rotate(stellons,
                            stellons.begin() + GetLoopIndex(index - MIDDLE_INDEX, static_cast<int>(stellons.size())));
    }
    return stellons;
}

std::string SweepstakesLobbyCarousel::GetStelName(std::string_view shortCode)
{
    return Theme::FromString(SweepstakesHelper::StellonPart(shortCode)).DisplayName();
}

void SweepstakesLobbyCarousel::OpenStellonTab(const SweepstakesStellonData& data, StellonIconObject* icon) const
{
    m_stellonTabAnimation->PlayOpenAnimation(data, icon);
}

void SweepstakesLobbyCarousel::CloseStellonTab() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    m_stellonTabAnimation->PlayCloseAnimation();
}

bool SweepstakesLobbyCarousel::IsStellonTabShowing() const
{
    // The pointer is null until Awake has run, and the answer is then false.
    return m_stellonTabAnimation && m_stellonTabAnimation->IsShowing();
}

void SweepstakesLobbyCarousel::OnClickTermsAndPrivacy()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    ZendeskManager::Instance()->OnClickTermsAndPrivacy();
    EventManager::Instance()->Record_Player_OpenLegal();
}

void SweepstakesLobbyCarousel::OpenSlotIfAvailableToPlay(int chapter)
{
    if (Theme::FromChapter(chapter) == Theme::None)
        return;
    // The picker enters a machine through the theme lobby's tiles.
    ThemesOverlay::Instance()->Open();
    ThemesOverlay::Instance()->SetSortingOrder(BEHIND_EVERYTHING);
    // The check also makes the tile if need be, which the panel relies on in the other branch.
    if (IsSlotAvailableToPlay(chapter))
        OpenTheme(chapter);
    else
        m_additionalSlotInfoPanel->Open(chapter);
}

ThemeButton* SweepstakesLobbyCarousel::TileOf(int chapter)
{
    // The lookup inserts a null entry for a new chapter, and the reference lets the new tile be
    // stored straight into it.
    ThemeButton*& known = ThemeButtons[chapter];
    if (!known) {
        // The click handler captures this plain pointer, since the reference above is gone once
        // the method returns.
        ThemeButton* tile = known = engine::Instantiate<ThemeButton>(m_additionalSlotInfoPanel->tiles, chapter);
        tile->Root().OnClick(this, [this, tile] { OnTapTheme(*tile); });
        ProgressBars[chapter] = tile->DownloadBar();
    }
    return known;
}

bool SweepstakesLobbyCarousel::IsSlotAvailableToPlay(int chapter)
{
    ThemeButton* tile = TileOf(chapter);
    if (tile->Refresh())
        return true;
    // A tile that is not ready gets its chance to play the unlock animation here, just before the
    // panel shows it.
    tile->PlayUnlockAnimOnce();
    return false;
}

// Goes straight to the machine without asking the tile again, unlike OpenSlotIfAvailableToPlay.
void SweepstakesLobbyCarousel::OpenMachineSelectionOverlay(int chapter)
{
    m_additionalSlotInfoPanel->Close();
    OpenTheme(chapter);
}

void SweepstakesLobbyCarousel::OpenTheme(int chapter)
{
    // Locked and cached machines both go to the picker. One that is unlocked but not cached is
    // entered directly, and the lobby closes only when that entry reports success through
    // onEntered.
    if (!IsUnlocked(chapter) || IsCached(chapter))
        MachineSelectionOverlay::Instance()->Open(chapter);
    else
        StartRoutine(EnterMachine({.chapter = chapter, .onEntered = Guard([this] { Close(); })}));
}

void SweepstakesLobbyCarousel::OnTapTheme(const ThemeButton& tile)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // An unlocked machine that is not cached starts its download and the panel stays as it is. Any
    // other tap takes the usual way in, which checks the tile afresh and may end at this same
    // panel.
    if (IsUnlocked(tile.Chapter()) && !IsCached(tile.Chapter()))
        UnpackedThemeStorage::Instance()->DownloadLevel(tile.Chapter());
    else
        OpenSlotIfAvailableToPlay(tile.Chapter());
}

} // namespace game
