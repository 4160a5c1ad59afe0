/*
 * Runs the room editor as one screen whose mode decides which footer is open and whether the
 * markers for empty places show. A change of mode goes through EnterMode, which closes the footers
 * before the caller opens its own. Taps on pieces, markers and footer items come back through
 * SetSelectedFurniture, SetFurniture and SetFurnitureActive. The views themselves hold the design:
 * PlacedRoom reads back what shows, and OnTapSubmit passes that to DesignHomeManager. The other
 * footers, the dialogs and the reward screen are made on first use, so their members stay empty
 * until then.
 */
#include "game/designhome/room/DesignHomeOverlay.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace Preferences = engine::Preferences;

namespace {

constexpr int TUTORIAL_LEVEL = 5;
constexpr int FEWEST_PIECES = 3;

// Acts only while the machine is flagged as being under a bonus overlay. It clears that flag, so a
// second call does nothing. With free spins left, input stays off and the stop is not pressed;
// with none left, the stop is pressed and input is turned on.
void ResumeMachine()
{
    SlotsGameController* machine = SlotsGameController::Instance();
    if (!machine || !machine->IsInBonusOverlay())
        return;
    machine->SetIsInBonusOverlay(false);
    if (SlotsHUD* hud = SlotsHUD::Exist()) {
        const bool hasFreeSpins = machine->FreeSpinCounter() > 0;
        if (!hasFreeSpins)
            hud->OnClickStop();
        hud->EnableInput(!hasFreeSpins);
    }
}

} // namespace

void DesignHomeOverlay::Awake()
{
    // The keys come from m_furnitures, so both maps hold the same classes. The setters look them
    // up with at(), which throws for a class that has no entry.
    for (const auto& [furnitureClass, view] : m_furnitures)
        m_nodeButtons[furnitureClass] = Attach<DesignHomeNodeButton>("node" + ToString(furnitureClass), furnitureClass);

    BindButtons(m_loungeFooter->Root(), {
                                            {"m_btnDecorate", &DesignHomeOverlay::OpenDecorateMode},
                                            {"m_btnHistory", &DesignHomeOverlay::OpenHistoryMode},
                                            {"m_btnCatalogue", &DesignHomeOverlay::OpenCatalogueMode},
                                            {"m_btnSlots", &DesignHomeOverlay::GoToSlots},
                                            {"m_btnHelp", &DesignHomeOverlay::OnClickInfoDesignHome},
                                            {"shareBtn", &DesignHomeOverlay::UpdateShareButtonCount},
                                        });
    // A second handler for the lounge's share button, beside the counter bound above. At this
    // point it is the sole entry of shareBtn.
    shareBtn.front().OnClick(this, &DesignHomeOverlay::ShowSharePreview);
}

void DesignHomeOverlay::BindButtons(const engine::Node& part,
                                    std::initializer_list<std::pair<const char*, Handler>> buttons)
{
    for (const auto& [name, handler] : buttons) {
        // Several buttons may carry one name, and each of them gets the handler. If none is found,
        // nothing is bound and nothing is reported.
        for (const engine::Node& button : part.Children(name))
            button.OnClick(this, handler);
    }
}

template <class Footer>
Footer& DesignHomeOverlay::Made(Footer*& footer, std::string_view name)
{
    // The pointer is taken by reference, so the member itself is filled and later calls skip this
    // block. For "m_historyFooter" the node "m_historyFooterPlace" is activated first, then the
    // footer is attached and its back button bound once.
    if (!footer) {
        Child(fmt::format("{}Place", name)).Set("active", true);
        footer = Attach<Footer>(name);
        BindButtons(footer->Root(), {{"m_btnBack", &DesignHomeOverlay::OnTapBackButton}});
    }
    return *footer;
}

DesignHomeDecorateFooter& DesignHomeOverlay::DecorateFooterPart()
{
    // Read before Made fills the pointer. SetSelectedFurniture comes through here on every choice,
    // and without this check it would bind the buttons again each time.
    const bool made = m_decorateFooter;
    DesignHomeDecorateFooter& footer = Made(m_decorateFooter, "m_decorateFooter");
    if (!made) {
        BindButtons(footer.Root(), {{"m_btnSubmit", &DesignHomeOverlay::OnTapSubmit},
                                    {"m_btnFurnitureHelp", &DesignHomeOverlay::OnClickInfoFurniture}});
    }
    return footer;
}

DesignHomeHistoryFooter& DesignHomeOverlay::HistoryFooterPart()
{
    const bool made = m_historyFooter;
    DesignHomeHistoryFooter& footer = Made(m_historyFooter, "m_historyFooter");
    if (!made) {
        BindButtons(footer.Root(), {{"shareBtn", &DesignHomeOverlay::UpdateShareButtonCount}});
        const engine::Button share = footer.Root().Child("shareBtn");
        share.OnClick(this, &DesignHomeOverlay::CheckScreenshotConfirmation);
        // A picture that is still being shared keeps every share button off.
        share.SetInteractable(shareBtn.front().IsInteractable());
        // Added at the back, so that front() goes on meaning the lounge's button, whose state was
        // copied above.
        shareBtn.push_back(share);
    }
    return footer;
}

DesignHomeHistoryFooter& DesignHomeOverlay::CatalogueFooterPart()
{
    const bool made = catalogueFooter;
    DesignHomeHistoryFooter& footer = Made(catalogueFooter, "catalogueFooter");
    // The title can be looked up only once the footer exists, so catalogueText must not be relied
    // on before the catalogue was first opened.
    if (!made)
        catalogueText = footer.Root().Child("catalogueText");
    return footer;
}

void DesignHomeOverlay::Open()
{
    // Players below the tutorial level go straight to the room, even with an empty history. The
    // test of IsRunning lets the room open during the tutorial instead of leading back into it.
    if (DesignHomeManager::GetFurnitureHistory().empty() && PlayerDataManager::Instance()->Level() >= TUTORIAL_LEVEL &&
        !DesignHomeTutorialOverlay::IsRunning())
        return DesignHomeTutorialOverlay::Instance()->Open();

    // Read before the base class opens the screen. Otherwise a repeated Open could not be told
    // from a first one and would store the room's own music as prevBGM.
    const bool wasOpen = IsActive();
    BaseGameBundleOverlay::Open();
    OpenLoungeMode();

    TopBarHUD* topBar = TopBarHUD::Instance();
    // The mode has to be saved before SetGameMode replaces it, because the choice of music below
    // and GoToSlots both ask for PreviousMode.
    topBar->SaveGameMode();
    Profile::SetGameMode(GameMode::DesignHome);
    topBar->UpdateMode();
    topBar->EnableButtons(true);

    if (!wasOpen) {
        prevBGM = AudioManager::Instance()->MusicSource().Clip();
        // With the music off, the tune of the screen under the room, for the music may be switched on meanwhile.
        if (!prevBGM)
            prevBGM = topBar->PreviousMode() == GameMode::Slots ? UnpackedThemeStorage::Instance()->bgm
                                                                : engine::AudioClip::Find("bgm_lobby");
        AudioManager::Instance()->PlayMusic("bgm_designhome");
    }
}

void DesignHomeOverlay::Close()
{
    BaseGameBundleOverlay::Close();
    if (IsActive())
        Forget();
    ResumeMachine();
}

// Leaves every footer closed, so a caller must open its own afterwards. The lounge's footer exists
// from the start, while the others may still be null.
void DesignHomeOverlay::EnterMode(DesignHomeMode mode)
{
    m_mode = mode;
    Root().Set("decorating", mode == DesignHomeMode::Decorate);
    m_loungeFooter->Close();
    if (m_decorateFooter)
        m_decorateFooter->Close();
    for (const DesignHomeHistoryFooter* footer : {m_historyFooter, catalogueFooter}) {
        if (footer)
            footer->Close();
    }
    // The newest room is last in the history. Five rooms give index 4; an empty history gives -1,
    // as the size is made signed before the subtraction.
    currentGalleryRoom = static_cast<int>(DesignHomeManager::GetFurnitureHistory().size()) - 1;
}

void DesignHomeOverlay::OpenLoungeMode()
{
    EnterMode(DesignHomeMode::Lounge);
    m_loungeFooter->Open();
    SetToCurrentSetup();
    // Has to follow SetToCurrentSetup, which turns on the marker of each class that the room
    // leaves empty.
    SetAllNodesActive(false);
}

void DesignHomeOverlay::OpenDecorateMode()
{
    EnterMode(DesignHomeMode::Decorate);
    // Decorating starts from an empty room, not from the current setup, so showing all markers
    // afterwards agrees with what is placed.
    ResetFurnitures();
    DecorateFooterPart().Open();
    SetAllNodesActive(true);
}

void DesignHomeOverlay::OpenHistoryMode()
{
    EnterMode(DesignHomeMode::History);
    HistoryFooterPart().Open();
    SetAllNodesActive(false);
}

void DesignHomeOverlay::OpenCatalogueMode()
{
    EnterMode(DesignHomeMode::History);
    CatalogueFooterPart().OpenCatalogue();
    // Only the presence of the key counts, not its value, so the prompt opens once for as long as
    // the preference is kept.
    if (!Preferences::HasKey("CatalogueFTUE")) {
        PromptOverlay::Instance()->Open(
            "Good Luck!", "Combine your furnitures into one of these sets and win a Designer Combo bonus!");
        Preferences::SetInt("CatalogueFTUE", 1);
    }
    SetAllNodesActive(false);
    catalogueText.SetText("FURNITURE SETS");
}

void DesignHomeOverlay::OnTapBackButton()
{
    // Outside the lounge, back leads to the lounge and not out of the room. The tap sound is left
    // to OpenLoungeMode, which plays it through SetAllNodesActive.
    if (m_mode != DesignHomeMode::Lounge)
        return OpenLoungeMode();
    AudioManager::Instance()->PlayDefaultTapSound();
    // A reward that the server has paid is not left behind on the closing screen.
    CloseRewardScreen();
    // Close does not touch prevBGM, so the earlier music is put back here. With no clip stored,
    // the music is left as it is.
    if (prevBGM)
        AudioManager::Instance()->PlayMusic(prevBGM);
    Close();
}

void DesignHomeOverlay::OnTapSubmit()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    const Room room = PlacedRoom();
    // One piece gives 3 - 1 = 2 missing and the prompt; three pieces give 0 and five give -2,
    // which both pass.
    if (const int missing = FEWEST_PIECES - static_cast<int>(room.size()); missing > 0) {
        PromptOverlay::Instance()->UpdateMessageParams(std::to_string(missing));
        return PromptOverlay::Instance()->Open("Whoops!",
                                               "You need at least {[PARAM]} more furniture to submit this design!");
    }
    // Comes before OpenLoungeMode, because EnterMode counts the history to find the newest room.
    DesignHomeManager::AddFurnitureHistory(room);
    DesignHomeManager::SubmitSetting(room);
    OpenLoungeMode();
}

void DesignHomeOverlay::GoToSlots()
{
    TopBarHUD* topBar = TopBarHUD::Instance();
    // A player who came from the slots goes back the way they came; from elsewhere the path leads
    // through the main lobby.
    if (topBar->PreviousMode() == GameMode::SlotsMenu || topBar->PreviousMode() == GameMode::Slots)
        return topBar->OnClickBack();
    topBar->ReturnToMainLobby();
    MainMenuOverlay::Instance()->OnClickSlots();
}

void DesignHomeOverlay::SetSelectedFurniture(FurnitureClass furnitureClass)
{
    // Clearing all markers first keeps a single class selected, whichever one was selected before.
    SetAllNodesMode(false);
    SetNodeMode(furnitureClass, true);
    m_selectedClass = furnitureClass;
    DecorateFooterPart().SetSelectedFurniture(furnitureClass);
}

void DesignHomeOverlay::SetFurniture(FurnitureClass furnitureClass, FurnitureType type) const
{
    m_furnitures.at(furnitureClass)->ChangeType(type);
}

void DesignHomeOverlay::SetFurnitureActive(FurnitureClass furnitureClass, bool shown) const
{
    // A piece and its marker are kept opposite: showing the piece hides the marker, and hiding it
    // brings the marker back unselected.
    m_furnitures.at(furnitureClass)->SetActive(shown);
    SetNodeMode(furnitureClass, shown);
    SetNodeActive(furnitureClass, !shown);
}

void DesignHomeOverlay::RemoveSelectedFurniture() const
{
    SetFurnitureActive(m_selectedClass, false);
    // The class stays selected after its piece is gone, so the marker that SetFurnitureActive has
    // just unselected is marked again.
    SetNodeMode(m_selectedClass, true);
}

void DesignHomeOverlay::ResetFurnitures() const
{
    for (const auto& [furnitureClass, view] : m_furnitures)
        SetFurnitureActive(furnitureClass, false);
}

void DesignHomeOverlay::SetToCurrentSetup()
{
    SetSetting(DesignHomeManager::GetFurnitureCurrent());
}

void DesignHomeOverlay::SetSetting(const Room& room) const
{
    // Classes missing from the room would otherwise keep the pieces of the last one. This also
    // turns their markers on, which callers outside decorating must hide again.
    ResetFurnitures();
    for (const auto& [furnitureClass, type] : room) {
        SetFurniture(furnitureClass, type);
        SetFurnitureActive(furnitureClass, true);
    }
}

void DesignHomeOverlay::SetSettingByHistory(const DesignHomeHistoryItem& item, int position)
{
    // Turns a position counted from the newest into an index: with five rooms, position 0 gives 4
    // and position 4 gives 0.
    currentGalleryRoom = static_cast<int>(DesignHomeManager::GetFurnitureHistory().size()) - position - 1;
    SetSetting(item.GetSetting());
    SetAllNodesActive(false);
}

void DesignHomeOverlay::SetSettingByCatalogue(FurnitureType type) const
{
    catalogueText.SetText(engine::Strings::ToUpper(ToString(type)) + " SET");
    SetSetting(CompleteSet(type));
    SetAllNodesActive(false);
}

Room DesignHomeOverlay::PlacedRoom() const
{
    Room room;
    for (const auto& [furnitureClass, view] : m_furnitures) {
        // A hidden view still remembers its last type, so visibility alone decides what belongs to
        // the room.
        if (view->IsActive())
            room[furnitureClass] = view->GetFurnitureType();
    }
    return room;
}

bool DesignHomeOverlay::IsTablePlaced() const
{
    // Judged by the marker, not the view, so the answer means something only while decorating. In
    // the other modes all markers are hidden, with or without a table.
    return !m_nodeButtons.at(FurnitureClass::Table)->IsActive();
}

void DesignHomeOverlay::SetNodeMode(FurnitureClass furnitureClass, bool active) const
{
    m_nodeButtons.at(furnitureClass)->UpdateMode(active);
}

void DesignHomeOverlay::SetAllNodesMode(bool active) const
{
    for (const auto& [furnitureClass, node] : m_nodeButtons)
        node->UpdateMode(active);
}

void DesignHomeOverlay::SetNodeActive(FurnitureClass furnitureClass, bool shown) const
{
    m_nodeButtons.at(furnitureClass)->SetActive(shown);
}

void DesignHomeOverlay::SetAllNodesActive(bool shown) const
{
    // Every change of mode comes through here, so this is its tap sound too.
    AudioManager::Instance()->PlayDefaultTapSound();
    for (const auto& [furnitureClass, node] : m_nodeButtons)
        node->SetActive(shown);
}

void DesignHomeOverlay::OpenInfo(const DesignHomeDecorateItem& item)
{
    if (!m_infoScreen)
        m_infoScreen = engine::Instantiate<game::DesignHomeInfo>(m_dialogPlace);
    m_infoScreen->Open(item.GetFurnitureType(), item.GetFurnitureClass());
}

void DesignHomeOverlay::OnClickInfoDesignHome()
{
    ShowHelp(designHomeInfo, "DesignHomeHelp");
    CountTap("InfoButtonCount", "infoButton");
}

void DesignHomeOverlay::OnClickInfoFurniture()
{
    ShowHelp(furnitureInfo, "FurnitureHelp");
    CountTap("FurnitureButtonCount", "furnitureButton");
}

void DesignHomeOverlay::ShowHelp(engine::Node& help, std::string_view name)
{
    // The node is a reference to the member, so the template is instantiated once and only shown
    // again later.
    if (!help) {
        help = engine::Template::Named(name).Instantiate(m_dialogPlace);
        help.Child("m_btnCloseHelp").OnClick(this, &DesignHomeOverlay::OnClickCloseInfo);
    }
    TopBarHUD::Instance()->HideHeader(true);
    help.SetActive(true);
}

void DesignHomeOverlay::OnClickCloseInfo()
{
    TopBarHUD::Instance()->HideHeader(false);
    // Both help panels share this handler, so it hides both without asking which one was open.
    designHomeInfo.SetActive(false);
    furnitureInfo.SetActive(false);
}

void DesignHomeOverlay::OpenRewardScreen(std::uint64_t coinsReward, const std::vector<WonFurniture>& rewards,
                                         int furnitureCount, int highestSame, FurnitureType type)
{
    if (!m_rewardScreen) {
        Child("m_rewardScreenPlace").Set("active", true);
        m_rewardScreen = Attach<DesignHomeReward>("m_rewardScreen");
    }
    m_rewardScreen->Open(coinsReward, rewards, furnitureCount, highestSame, type);
}

void DesignHomeOverlay::CountTap(const char* preference, const std::string& buttonName)
{
    // The event carries the count with this tap included: a stored 4 is saved and sent as 5.
    const int count = Preferences::GetInt(preference) + 1;
    Preferences::SetInt(preference, count);
    EventManager::Instance()->Record_DesignHome_TrackShare(buttonName, count);
}

} // namespace game
