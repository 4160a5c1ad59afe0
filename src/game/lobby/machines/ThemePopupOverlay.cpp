#include "game/lobby/machines/ThemePopupOverlay.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/startup/GameLoader.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/machine/SlotsDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

void ThemePopupOverlay::Open()
{
    const SlotsDataManager* catalogue = SlotsDataManager::Instance();
    const int level = PlayerDataManager::Instance()->Level();
    const auto* record = catalogue->IsNewSlotUnlocked(level) ? catalogue->GetSlotFromUnlockLevel(level, 0) : nullptr;
    Open(record ? Theme::FromString(record->theme).Value() : Theme::None.Value());
}

void ThemePopupOverlay::Open(int value)
{
    slot = Theme::FromValue(value);
    const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(slot);
    if (!record) {
        Close();
        return;
    }
    m_themeImage.SetSprite(MachineArt::Tile(Theme::FromValue(record->index)));
    Root().Set("downloaded", UnpackedThemeStorage::Instance()->IsCached(slot.Chapter()));
    Overlay::Open();
    if (GameLoader::Instance()->isAutoClose)
        CloseWithDelay(GameLoader::Instance()->delayClose);
}

void ThemePopupOverlay::Close()
{
    Overlay::Close();
    SlotsGameController::SetPaused(false);
}

void ThemePopupOverlay::FadeOut()
{
    Root().SetAlpha(0);
    OnClose();
}

void ThemePopupOverlay::OnTapTheme()
{
    TopBarHUD* bar = TopBarHUD::Instance();
    CloseMachine();
    Lobby::CloseSubLobbies();
    Lobby::CloseIfOpen<MainMenuOverlay>();
    Profile::SetGameMode(GameMode::SlotsMenu);
    bar->UpdateMode();
    bar->UpdateDailyEntries();
    ThemesOverlay* lobby = ThemesOverlay::Instance();
    lobby->Open();
    lobby->OnTapTheme(lobby->TileOf(slot.Chapter()));
    bar->activatePopup = !UnpackedThemeStorage::Instance()->IsCached(slot.Chapter());
    s_awaitedMachine = slot;
    Close();
}

} // namespace game
