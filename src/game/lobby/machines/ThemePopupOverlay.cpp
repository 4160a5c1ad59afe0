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
    UnpackedThemeStorage* storage = UnpackedThemeStorage::Instance();
    const bool cached = storage->IsCached(slot.Chapter());
    // The lobby asks for the player's unlocked machines as it opens, and until the answer comes its list may still
    // have this machine locked, as it was before the level-up that brought the popup. The tile would then open the
    // picker in place of the download, and the download's end would bring this popup back over it.
    const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(slot);
    const bool reached = record && !record->unlockLevels.empty() &&
                         record->unlockLevels.front() <= PlayerDataManager::Instance()->Level();
    if (cached || !reached) {
        lobby->OnTapTheme(lobby->TileOf(slot.Chapter()));
    } else {
        Lobby::PlayTap();
        storage->DownloadLevel(slot.Chapter());
    }
    bar->activatePopup = !cached;
    s_awaitedMachine = slot;
    Close();
}

} // namespace game
