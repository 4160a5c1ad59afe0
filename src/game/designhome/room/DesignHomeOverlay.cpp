#include "game/designhome/room/DesignHomeOverlay.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/Profile.h"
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
    for (const auto& [furnitureClass, view] : m_furnitures)
        m_nodeButtons[furnitureClass] = Attach<DesignHomeNodeButton>("node" + ToString(furnitureClass), furnitureClass);

    using Handler = void (DesignHomeOverlay::*)();
    for (const auto& [name, handler] : std::initializer_list<std::pair<const char*, Handler>>{
             {"m_btnDecorate", &DesignHomeOverlay::OpenDecorateMode},
             {"m_btnHistory", &DesignHomeOverlay::OpenHistoryMode},
             {"m_btnCatalogue", &DesignHomeOverlay::OpenCatalogueMode},
             {"m_btnSlots", &DesignHomeOverlay::GoToSlots},
             {"m_btnSubmit", &DesignHomeOverlay::OnTapSubmit},
             {"m_btnBack", &DesignHomeOverlay::OnTapBackButton},
             {"m_btnHelp", &DesignHomeOverlay::OnClickInfoDesignHome},
             {"m_btnFurnitureHelp", &DesignHomeOverlay::OnClickInfoFurniture},
             {"shareBtn", &DesignHomeOverlay::UpdateShareButtonCount},
         }) {
        for (const engine::Node& button : Children(name))
            button.OnClick(this, handler);
    }
    Child("m_loungeFooter/shareBtn").OnClick(this, &DesignHomeOverlay::ShowSharePreview);
    Child("m_historyFooter/shareBtn").OnClick(this, &DesignHomeOverlay::CheckScreenshotConfirmation);
}

void DesignHomeOverlay::Open()
{
    if (DesignHomeManager::GetFurnitureHistory().empty() && PlayerDataManager::Instance()->Level() >= TUTORIAL_LEVEL &&
        !DesignHomeTutorialOverlay::IsRunning())
        return DesignHomeTutorialOverlay::Instance()->Open();

    const bool wasOpen = IsActive();
    BaseGameBundleOverlay::Open();
    OpenLoungeMode();

    TopBarHUD* topBar = TopBarHUD::Instance();
    topBar->SaveGameMode();
    Profile::SetGameMode(GameMode::DesignHome);
    topBar->UpdateMode();
    topBar->EnableButtons(true);

    if (!wasOpen) {
        prevBGM = AudioManager::Instance()->MusicSource().Clip();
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

void DesignHomeOverlay::EnterMode(DesignHomeMode mode)
{
    m_mode = mode;
    Root().Set("decorating", mode == DesignHomeMode::Decorate);
    m_loungeFooter->Close();
    m_decorateFooter->Close();
    m_historyFooter->Close();
    catalogueFooter->Close();
    currentGalleryRoom = static_cast<int>(DesignHomeManager::GetFurnitureHistory().size()) - 1;
}

void DesignHomeOverlay::OpenLoungeMode()
{
    EnterMode(DesignHomeMode::Lounge);
    m_loungeFooter->Open();
    SetToCurrentSetup();
    SetAllNodesActive(false);
}

void DesignHomeOverlay::OpenDecorateMode()
{
    EnterMode(DesignHomeMode::Decorate);
    ResetFurnitures();
    m_decorateFooter->Open();
    SetAllNodesActive(true);
}

void DesignHomeOverlay::OpenHistoryMode()
{
    EnterMode(DesignHomeMode::History);
    m_historyFooter->Open();
    SetAllNodesActive(false);
}

void DesignHomeOverlay::OpenCatalogueMode()
{
    EnterMode(DesignHomeMode::History);
    catalogueFooter->OpenCatalogue();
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
    if (m_mode != DesignHomeMode::Lounge)
        return OpenLoungeMode();
    AudioManager::Instance()->PlayDefaultTapSound();
    // A reward that the server has paid is not left behind on the closing screen.
    CloseRewardScreen();
    if (prevBGM)
        AudioManager::Instance()->PlayMusic(prevBGM);
    Close();
}

void DesignHomeOverlay::OnTapSubmit()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    const Room room = PlacedRoom();
    if (const int missing = FEWEST_PIECES - static_cast<int>(room.size()); missing > 0) {
        PromptOverlay::Instance()->UpdateMessageParams(std::to_string(missing));
        return PromptOverlay::Instance()->Open("Whoops!",
                                               "You need at least {[PARAM]} more furniture to submit this design!");
    }
    DesignHomeManager::AddFurnitureHistory(room);
    DesignHomeManager::SubmitSetting(room);
    OpenLoungeMode();
}

void DesignHomeOverlay::GoToSlots()
{
    TopBarHUD* topBar = TopBarHUD::Instance();
    if (topBar->PreviousMode() == GameMode::SlotsMenu || topBar->PreviousMode() == GameMode::Slots)
        return topBar->OnClickBack();
    topBar->ReturnToMainLobby();
    MainMenuOverlay::Instance()->OnClickSlots();
}

void DesignHomeOverlay::SetSelectedFurniture(FurnitureClass furnitureClass)
{
    SetAllNodesMode(false);
    SetNodeMode(furnitureClass, true);
    m_selectedClass = furnitureClass;
    m_decorateFooter->SetSelectedFurniture(furnitureClass);
}

void DesignHomeOverlay::SetFurniture(FurnitureClass furnitureClass, FurnitureType type) const
{
    m_furnitures.at(furnitureClass)->ChangeType(type);
}

void DesignHomeOverlay::SetFurnitureActive(FurnitureClass furnitureClass, bool shown) const
{
    m_furnitures.at(furnitureClass)->SetActive(shown);
    SetNodeMode(furnitureClass, shown);
    SetNodeActive(furnitureClass, !shown);
}

void DesignHomeOverlay::RemoveSelectedFurniture() const
{
    SetFurnitureActive(m_selectedClass, false);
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
    ResetFurnitures();
    for (const auto& [furnitureClass, type] : room) {
        SetFurniture(furnitureClass, type);
        SetFurnitureActive(furnitureClass, true);
    }
}

void DesignHomeOverlay::SetSettingByHistory(const DesignHomeHistoryItem& item, int position)
{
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
        if (view->IsActive())
            room[furnitureClass] = view->GetFurnitureType();
    }
    return room;
}

bool DesignHomeOverlay::IsTablePlaced() const
{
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
    designHomeInfo.SetActive(false);
    furnitureInfo.SetActive(false);
}

void DesignHomeOverlay::OpenRewardScreen(std::uint64_t coinsReward, const std::vector<WonFurniture>& rewards,
                                         int furnitureCount, int highestSame, FurnitureType type) const
{
    m_rewardScreen->Open(coinsReward, rewards, furnitureCount, highestSame, type);
}

void DesignHomeOverlay::CountTap(const char* preference, const std::string& buttonName)
{
    const int count = Preferences::GetInt(preference) + 1;
    Preferences::SetInt(preference, count);
    EventManager::Instance()->Record_DesignHome_TrackShare(buttonName, count);
}

} // namespace game
