#include "game/lobby/machines/MachineEntry.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/framework/startup/ProgressLoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

void WriteProfile(const MachineEntry& entry)
{
    Profile::SetCurrentChapter(entry.chapter);
    Profile::CurrentTheme = Theme::FromChapter(entry.chapter);
    Profile::SetStartingBet(0);
    Profile::SetOnTournament(entry.tournament ? 1 : 0);
    if (entry.tournament)
        Profile::SetBetCategory(TOURNAMENT_BET_CATEGORY);
}

void OfferEntryAdvert()
{
    if (PlayerDataManager::Instance()->IsSlotFirstOpen())
        AdsManager::Instance()->StartFirstSlotCooldownTimer();
    else
        AdsManager::Instance()->ShowInterstitialAdWithConstraints(AdsManager::SLOT_ENTERING);
}

} // namespace

Routine EnterMachine(MachineEntry entry)
{
    Lobby::PlayTap(entry.tournament.has_value());
    // A curtain that is on its way out would leave the entry uncovered.
    if (LoadingOverlay* curtain = LoadingOverlay::IfOpen())
        curtain->OnClose();
    LoadingOverlay::Instance()->Play(true, GameMode::Slots);
    co_await Wait(0.15s);
    // The machine that was left waits hidden in the lobby. Under the curtain it makes room for the next, whose pictures
    // would otherwise be decoded while it still holds its own; it goes here and not on the way out, where it would
    // double the frame in which the lobby comes back.
    if (SlotsGameController* last = SlotsGameController::Instance(); last && !last->IsActive())
        last->Destroy();
    // The lobby closes only once the machine opens, and would otherwise hold its pictures while the machine decodes.
    if (LoadingOverlay* curtain = LoadingOverlay::IfOpen())
        curtain->ReleaseCoveredPictures({TopBarHUD::Instance()->Root()});

    UnpackedThemeStorage* storage = UnpackedThemeStorage::Instance();
    if (entry.tournament && !storage->IsCached(entry.chapter)) {
        ProgressLoadingOverlay::Instance()->Open();
        ProgressLoadingOverlay::Instance()->SetProgress(1, "Downloading Assetbundle...");
    }
    co_await storage->CoroutineDownloadLevel(entry.chapter);
    Lobby::CloseIfOpen<ProgressLoadingOverlay>();
    if (!storage->HasBundle()) {
        Lobby::CloseIfOpen<LoadingOverlay>();
        co_return;
    }

    Tools::Run(entry.onLoaded);
    AudioManager::Instance()->PlayMusic(storage->bgm);
    WriteProfile(entry);
    if (!entry.tournament)
        OfferEntryAdvert();
    co_await Wait(1s);

    TopBarHUD* bar = TopBarHUD::Instance();
    Profile::SetGameMode(GameMode::Slots);
    bar->UpdateMode();
    SlotsHUD::Instance()->Open();
    SlotsGameController::Create();
    SlotsGameController::Instance()->Init(entry.tournament);
    bar->UpdateDailyEntries();
    Tools::Run(entry.onEntered);
}

void CloseMachine()
{
    if (SlotsGameController* machine = SlotsGameController::Instance(); machine && machine->IsActive())
        machine->Close();
    Lobby::CloseIfOpen<SlotsHUD>();

    TopBarHUD* bar = TopBarHUD::Instance();
    bar->EnableButtons(true);
    if (Profile::GetOnTournament() != 0) {
        Profile::SetOnTournament(0);
        bar->UpdateCoins(false);
    }
}

} // namespace game
