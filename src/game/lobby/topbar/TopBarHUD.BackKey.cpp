#include "game/lobby/topbar/TopBarHUD.h"

#include "engine/platform/Device.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/competitions/broadcasts/BroadcastOverlay.h"
#include "game/competitions/dormant/TournamentResultOverlay.h"
#include "game/competitions/leaderboards/LeaderboardsOverlay.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/designhome/collections/CollectionOverlay.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/designhome/room/ShareRoomOverlay.h"
#include "game/framework/dialogs/ConfirmationOverlay.h"
#include "game/framework/dialogs/LanguageOverlay.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/FavoriteOverlay.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemePopupOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/news/NewsFeedOverlay.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/lobby/topbar/SideMenuOverlay.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/adverts/InterstitialBumpOverlay.h"
#include "game/player/boosters/SpecialOfferOverlay.h"
#include "game/player/briefcases/GachaConfirmOverlay.h"
#include "game/player/briefcases/GachaOverlay.h"
#include "game/player/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "game/player/rewards/LevelUpOverlay.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/player/store/ShopOverlay.h"
#include "game/player/vip/PromptVIPOverlay.h"
#include "game/player/vip/VIPShop.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/social/avatars/AvatarOverlay.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

namespace {

using Lobby::CloseIfOpen;
using Lobby::HideIfShown;

/// Acts on the screen when it shows, and answers whether it does.
template <class Screen, class Act>
bool IfShows(Act act)
{
    Screen* screen = Screen::IfOpen();
    if (screen && !screen->IsClosing())
        std::invoke(act, *screen);
    return screen != nullptr;
}

/// The busy indicator holds back all input until the server has answered: the screen under it waits for the answer.
bool IsBusy()
{
    const LoadingIndicatorOverlay* indicator = LoadingIndicatorOverlay::IfOpen();
    return indicator && !indicator->IsClosing();
}

bool MustFinishFirst()
{
    // The network error covers every screen and holds game time until its own button is pressed: the key would act
    // on a screen under it, which no tap can reach.
    return LoadingOverlay::IfOpen() || IsBusy() || NoInternetOverlay::IfOpen() || InterstitialBumpOverlay::IfOpen() ||
           SpecialOfferOverlay::IfOpen() || MysteryGiftUnlockPopupOverlay::IfOpen() ||
           TournamentResultOverlay::IfOpen() || TutorialOverlay::IfOpen() || DesignHomeTutorialOverlay::IsRunning();
}

void BackInStore(ShopOverlay& store)
{
    if (!(VIPShop::instance && HideIfShown(VIPShop::instance->infoWindow)) && !CloseIfOpen<GachaConfirmOverlay>() &&
        !CloseIfOpen<GachaOverlay>())
        store.OnClickClose();
}

void BackInFavorites(const FavoriteOverlay& favorites)
{
    if (!HideIfShown(favorites.AddPanel()) && !HideIfShown(favorites.RemovePanel()))
        TopBarHUD::Instance()->OnClickBack();
}

void BackInAvatars(AvatarOverlay& picker)
{
    if (ConfirmAvatar* confirm = picker.ConfirmWindow(); confirm && confirm->IsActive())
        confirm->Close();
    else
        picker.Close();
}

bool CloseLobbyPanel()
{
    // The side panel of a machine that is not ready opens over the Stellon tab too, from its enter-now button.
    if (const SweepstakesLobbyCarousel* lobby = SweepstakesLobbyCarousel::IfOpen();
        lobby && lobby->IsAdditionalSlotInfoPanelOpen()) {
        lobby->CloseAdditionalSlotInfoPanel();
        return true;
    }
    if (const SweepstakesLobbyCarousel* lobby = SweepstakesLobbyCarousel::IfOpen();
        lobby && lobby->IsStellonTabShowing()) {
        lobby->CloseStellonTab();
        return true;
    }
    if (const TournamentLobby* lobby = TournamentLobby::IfOpen(); lobby && lobby->IsCostPopupShown()) {
        lobby->OnCloseCostPopup();
        return true;
    }
    return false;
}

/// The machine's prizes and its paytable lie over the machine, whose own input waits for them.
bool CloseMachinePanel()
{
    SlotsHUD* machine = SlotsHUD::Exist();
    if (machine && machine->IsViewPrizesTabOpen()) {
        machine->CloseViewPrizesTab();
        return true;
    }
    return machine && HideIfShown(machine->Paytable());
}

void BackInDesignHome(DesignHomeOverlay& home)
{
    const auto isPlaced = [](const auto& entry) { return entry.second->IsActive(); };
    if (home.FurnitureInfo().IsActive() || home.DesignHomeInfo().IsActive())
        home.OnClickCloseInfo();
    else if (home.RewardScreen() && home.RewardScreen()->IsActive())
        home.CloseRewardScreen(); // hands its coins over, where merely hiding it would drop them
    else if (!home.DecorateFooter().IsActive())
        TopBarHUD::Instance()->OnClickBack();
    else if (home.InfoScreen().IsActive())
        home.InfoScreen().SetActive(false);
    else if (std::ranges::any_of(home.Furnitures(), isPlaced))
        home.ResetFurnitures();
    else
        home.OnTapBackButton();
}

} // namespace

void TopBarHUD::OnBackKey()
{
    // A screen on its way would open under whatever the key did meanwhile, such as the question whether to exit.
    if (MustFinishFirst() || m_openingCollections.IsRunning() || CloseFrontScreen())
        return;
    if (Profile::GetGameMode() == GameMode::Standby)
        ConfirmationOverlay::Instance()->Open("EXIT", "Do you want to exit the game?", engine::Device::Quit);
    else if (m_backButton.IsInteractable())
        OnClickBack();
}

/// The first line that finds its screen acts, and only it. A reward popup, a two-button question, the live broadcasts
/// and the panels of the sweepstakes and tournament lobbies cover the screens of later lines, so they come before them:
/// the key would otherwise act on a screen behind them. So does the avatar picker, which opens over the settings and
/// the side menu. A question takes the key as its second answer, as the yes/no question takes it as its No. A
/// level-up's prize is on the account already: the key collects it, as it does a reward popup's, where closing the
/// popup left the coins and diamonds shown without it until the machine's spin was over.
bool TopBarHUD::CloseFrontScreen() const
{
    // clang-format off
    return IfShows<PromptOverlay>(&PromptOverlay::OnClickOkay)
        || IfShows<RewardOverlay>(&RewardOverlay::OnClickOkay)
        || IfShows<PromptVIPOverlay>(&PromptVIPOverlay::OnClickOkay)
        || IfShows<LevelUpOverlay>(&LevelUpOverlay::OnClickCollect)
        || CloseIfOpen<ThemePopupOverlay>()
        || CloseIfOpen<ShareRoomOverlay>()
        || IfShows<ConfirmationOverlay>(&ConfirmationOverlay::OnClickNo)
        || IfShows<PromptQuestionOverlay>(&PromptQuestionOverlay::OnClickClose)
        || CloseIfOpen<BroadcastOverlay>()
        || CloseIfOpen<GuestOverlay>()
        || CloseIfOpen<InboxOverlay>()
        || IfShows<ShopOverlay>(BackInStore)
        || CloseIfOpen<LanguageOverlay>()
        || CloseIfOpen<LeaderboardsOverlay>()
        || CloseIfOpen<NewsFeedOverlay>()
        || IfShows<AvatarOverlay>(BackInAvatars)
        || IfShows<SettingsOverlay>(&SettingsOverlay::OnClickClose)
        || (SideMenuOverlay::isOpen && CloseIfOpen<SideMenuOverlay>())
        || HideIfShown(m_backMenuBar)
        || CloseIfOpen<MachineSelectionOverlay>()
        || CloseIfOpen<CollectionOverlay>()
        || IfShows<FavoriteOverlay>(BackInFavorites)
        || CloseLobbyPanel()
        || (ThemesOverlay::Exist() && HideIfShown(ThemesOverlay::Exist()->AddPanel()))
        || CloseMachinePanel()
        || IfShows<DesignHomeOverlay>(BackInDesignHome)
        || CloseIfOpen<RateOverlay>();
    // clang-format on
}

} // namespace game
