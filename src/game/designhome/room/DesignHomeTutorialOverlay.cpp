/*
 * Walks the player through decorating a first room as a linear sequence of screens. NextScreen is
 * the only step forward: it raises the screen number, acts on the room editor, swaps the highlight
 * and the text, and reports the step to analytics. The tap that one screen asks for lands on this
 * overlay, and its effect on the room is carried out on entering the next screen. Finish ends the
 * run and sends the player back to the game.
 */
#include "game/designhome/room/DesignHomeTutorialOverlay.h"

#include "game/analytics/events/EventManager.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

constexpr auto TUTORIAL_NAME = "Vozida Reda";

// The values count from 0 and are used as the order of the steps, the keys of the highlights and,
// plus one, the numbers of the texts and analytics steps. Inserting a screen shifts all of these.
enum Screen {
    Welcome,
    StarterRoom,
    Pieces,
    TapDecorate,
    TapMarker,
    TapSofa,
    TapSubmit,
    Submitted,
    Rewards,
    Catalogue,
    End
};

const Room STARTER_ROOM{{FurnitureClass::Carpet, FurnitureType::Designer},
                        {FurnitureClass::Table, FurnitureType::Modern},
                        {FurnitureClass::Chair, FurnitureType::Modern}};
// Kept apart from the starter room because it is granted together with those pieces but placed
// only after the player has tapped the sofa.
const Room STARTER_SOFA{{FurnitureClass::Sofa, FurnitureType::Modern}};

void Place(const Room& pieces)
{
    for (const auto& [furnitureClass, type] : pieces) {
        DesignHomeOverlay::Instance()->SetFurniture(furnitureClass, type);
        DesignHomeOverlay::Instance()->SetFurnitureActive(furnitureClass, true);
    }
}

void Grant(const Room& pieces)
{
    for (const auto& [furnitureClass, type] : pieces)
        DesignHomeManager::AddFurniture(type, furnitureClass, 1);
}

/// The room's caption steps aside from the hand that points down at DECORATE.
void LightDecorate(bool lit)
{
    if (DesignHomeOverlay* room = DesignHomeOverlay::Exist())
        room->Root().Set("decorateLit", lit);
}

// Borrows the machine's bonus overlay flag for the pause, and does nothing when there is no
// machine.
void PauseMachine(bool paused)
{
    if (SlotsGameController* machine = SlotsGameController::Instance())
        machine->SetIsInBonusOverlay(paused);
}

} // namespace

void DesignHomeTutorialOverlay::Awake()
{
    // Only these four screens have a highlight, and tapping it moves on. The other screens advance
    // by a tap anywhere.
    for (const auto& [screen, name] :
         {std::pair{TapDecorate, "m_decorate"}, {TapMarker, "m_marker"}, {TapSofa, "m_sofa"}, {TapSubmit, "m_submit"}})
        m_screens[screen] = Child(name).OnClick(this, &DesignHomeTutorialOverlay::NextScreen);
}

void DesignHomeTutorialOverlay::Open()
{
    BaseGameBundleOverlay::Open();
    PauseMachine(true);
    // NextScreen increments before it shows anything, so -1 leads to Welcome, which is 0.
    Open(-1);
}

void DesignHomeTutorialOverlay::Open(int startScreen)
{
    m_currentScreen = startScreen;
    m_isOnTutorial = true;
    NextScreen();
}

void DesignHomeTutorialOverlay::Close()
{
    LightDecorate(false);
    PauseMachine(false);
    BaseGameBundleOverlay::Close();
}

void DesignHomeTutorialOverlay::NextScreen()
{
    // Taps that arrive after the end are ignored, so Finish is not run again by them.
    if (m_currentScreen >= End)
        return;
    if (++m_currentScreen == End)
        return Finish();

    // The sound belongs to the tap just made: the alternative one answers the taps on the marker
    // and on the sofa.
    AudioManager::Instance()->PlaySound(m_currentScreen == TapSofa || m_currentScreen == TapSubmit ? "sfx_tap_alt"
                                                                                                   : "sfx_tap");
    ActOnRoom();
    DeactivateAllScreens();
    UpdateDialogText();
    if (m_screens.contains(m_currentScreen))
        m_screens.at(m_currentScreen).SetActive(true);
    LightDecorate(m_currentScreen == TapDecorate);

    // Welcome sends the start event. The later screens send their number counted from 1, so
    // StarterRoom is step 2 and Catalogue step 10.
    if (m_currentScreen == Welcome)
        EventManager::Instance()->Record_Tutorial_StartTutorial(TUTORIAL_NAME);
    else
        EventManager::Instance()->Record_Tutorial_TrackTutorial(TUTORIAL_NAME, m_currentScreen + 1);
}

void DesignHomeTutorialOverlay::ActOnRoom() const
{
    switch (m_currentScreen) {
    // The pieces are granted in this step alone, so placing them again later adds nothing to the
    // player's stock.
    case StarterRoom:
        DesignHomeOverlay::Instance()->Open();
        Place(STARTER_ROOM);
        Grant(STARTER_ROOM);
        Grant(STARTER_SOFA);
        break;
    // Carries out the tap on DECORATE, then puts the starter pieces into the room again once
    // decorate mode is open.
    case TapMarker:
        DesignHomeOverlay::Instance()->OpenDecorateMode();
        Place(STARTER_ROOM);
        break;
    case TapSofa:
        m_sofaTutorial.SetSprite(DesignHomeManager::GetFurnitureIcon(FurnitureType::Modern, FurnitureClass::Sofa));
        DesignHomeOverlay::Instance()->SetSelectedFurniture(FurnitureClass::Sofa);
        break;
    case TapSubmit:
        Place(STARTER_SOFA);
        break;
    // Submits on the player's behalf, since the tap on the submit highlight reached this overlay
    // and not the room.
    case Submitted:
        DesignHomeOverlay::Instance()->OnTapSubmit();
        break;
    default:
        break;
    }
}

void DesignHomeTutorialOverlay::Finish()
{
    // Cleared before closing, so that IsRunning is already false for whatever follows, such as the
    // reward screen's check before it opens the coin popup.
    m_isOnTutorial = false;
    Close();
    EventManager::Instance()->Record_Tutorial_EndTutorial(TUTORIAL_NAME);
    PromptOverlay::Instance()->Open("Good Luck!", "Let's go back to the game now.",
                                    [] { TopBarHUD::Instance()->OnClickBack(); });
}

void DesignHomeTutorialOverlay::DeactivateAllScreens() const
{
    for (const auto& [screen, highlight] : m_screens)
        highlight.SetActive(false);
}

void DesignHomeTutorialOverlay::UpdateDialogText() const
{
    // A screen with a highlight gets the small text box and no tap-anywhere area, which leaves the
    // highlight as its way forward.
    const bool isLarge = !m_screens.contains(m_currentScreen);
    Root().Set("showsRoom", m_currentScreen > Welcome);
    m_textBox.SetActive(isLarge);
    m_tapAnywhere.SetActive(isLarge);
    m_miniTextBox.SetActive(!isLarge);
    // Screen 0 reads "DesignHomeTutorial/Step1". A missing translation gives an empty text box.
    const auto text =
        engine::Localization::TryTranslate(fmt::format("DesignHomeTutorial/Step{0}", m_currentScreen + 1));
    (isLarge ? m_dialog : m_miniDialog).SetText(text.value_or(""));
}

} // namespace game
