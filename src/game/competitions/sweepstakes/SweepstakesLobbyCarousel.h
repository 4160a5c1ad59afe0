#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

class CanvasGroupController;
class CarouselScrollView;
class StellonIconObject;
class StellonTab;
class StellonTabAnimationController;
class SweepstakesTabs;
class ThemeButton;

/// Shows the tile of a machine that cannot be played yet: locked, coming soon, or still to be downloaded.
class AdditionalSlotInfoPanel final : public engine::Behaviour {
public:
    void Open(int chapter);
    void Close();
    bool IsOpen() const { return CurrentChapter != -1; }

    const engine::Node tiles = Child("tiles");
    int CurrentChapter = -1;

private:
    void Awake() override;
};

/// The sweepstakes lobby: a carousel of Stellons or a list of their prizes, the recent winners, and how to win.
class SweepstakesLobbyCarousel final : public BaseOverlay<SweepstakesLobbyCarousel> {
public:
    /// "recentwinners" or "howtowincash"; any other word opens the sweepstakes.
    void OpenTab(std::string_view tab);
    void Open() override;
    /// Fetches what it shows again, as for an account that has signed in while it was open.
    void Reload();
    void OpenStellonTab(const SweepstakesStellonData& data, StellonIconObject* icon) const;
    void CloseStellonTab() const;
    bool IsStellonTabShowing() const;
    static void OnClickTermsAndPrivacy();

    /// Opens the bet-category picker, or the side panel for a machine that is not ready.
    void OpenSlotIfAvailableToPlay(int chapter);
    void OpenMachineSelectionOverlay(int chapter);
    bool IsAdditionalSlotInfoPanelOpen() const { return m_additionalSlotInfoPanel->IsOpen(); }
    void CloseAdditionalSlotInfoPanel() const { m_additionalSlotInfoPanel->Close(); }
    int CurrentChapter() const { return m_additionalSlotInfoPanel->CurrentChapter; }

    const CurrentSweepstakesResponseModel& CurrentSweepstakes() const { return currentSweepstakesResponseModel; }
    CarouselScrollView& Carousel() const { return *m_carouselScrollView; }
    CanvasGroupController& HeaderGroup() const { return *m_headerGroup; }
    StellonTab& Tab() const { return *m_stellonTab; }

    static std::string GetStelName(std::string_view shortCode);
    /// Turns the list so that the Stellon of that chapter, when it has one, stands in the middle of the carousel.
    static std::vector<SweepstakesStellonData> StartingAt(std::vector<SweepstakesStellonData> stellons, int chapter);

    /// The side panel's tiles and their download bars, by chapter. Each is made when it is first needed.
    std::map<int, ThemeButton*> ThemeButtons;
    std::map<int, engine::Bar> ProgressBars;

private:
    ThemeButton* TileOf(int chapter);
    void Awake() override;
    void OnTabChanged() const;
    void AdjustSweepstakeScrollsToggles() const;
    void ShowSweepstakes(CurrentSweepstakesResponseModel reply);
    bool IsSlotAvailableToPlay(int chapter);
    void OpenTheme(int chapter);
    void OnTapTheme(const ThemeButton& tile);

    SweepstakesTabs* m_tabs = nullptr;
    CanvasGroupController* m_headerGroup = nullptr;
    /// Selected for the carousel, and not for the list.
    engine::Button m_scrollViewToggle = Child("m_scrollViewToggle");
    CarouselScrollView* m_carouselScrollView = nullptr;
    StellonTab* m_stellonTab = nullptr;
    StellonTabAnimationController* m_stellonTabAnimation = nullptr;
    AdditionalSlotInfoPanel* m_additionalSlotInfoPanel = Attach<AdditionalSlotInfoPanel>("m_additionalSlotInfoPanel");
    CurrentSweepstakesResponseModel currentSweepstakesResponseModel;
};

} // namespace game
