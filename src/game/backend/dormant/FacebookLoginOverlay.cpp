/*
 * Offers a Facebook log-in or guest play, and leads on to the next overlay. On waking it asks the
 * Tarnel server about a ban, whose answer may arrive later and disable both buttons. Accepting
 * starts the log-in behind the loading overlay; declining closes this overlay and logs Facebook
 * out.
 */
#include "game/backend/dormant/FacebookLoginOverlay.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/tarnel/Tarnel.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/SideMenuOverlay.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void FacebookLoginOverlay::Awake()
{
    engine::Preferences::SetInt("FBReset", FBCount);
    Tarnel::Ban.CheckIfBanned(engine::Device::UniqueId(), Guard([this](const TarnelCallbackReturn& reply) {
                                  // Only a successful reply of "1" counts as a ban; after a
                                  // failure or a time-out the buttons stay usable.
                                  if (reply.GetCallbackType() != CallbackType::SUCCESS ||
                                      reply.Get<std::string>("success") != "1")
                                      return;
                                  fbbtn.SetInteractable(false);
                                  guestbtn.SetInteractable(false);
                                  PromptOverlay::Instance()->Open("Alert", "Unable to log-in.\nYou are banned.");
                              }));
}

void FacebookLoginOverlay::Open()
{
    // Calls that show nothing, because Facebook is already logged in, are counted too.
    ++FBCount;
    if (!FacebookMngr::IsLoggedIn())
        Overlay::Open();
    Root().Play("FB_Login");
}

void FacebookLoginOverlay::Close()
{
    Overlay::Close();
    // A beginner is a player at level 1 whose tutorial is not done. The side menu opens after this
    // in either case.
    if (const PlayerDataManager* player = PlayerDataManager::Instance();
        !player->TutorialDone() && player->Level() == 1)
        TutorialOverlay::Instance()->Open();
    SideMenuOverlay::Instance()->Open();
}

void FacebookLoginOverlay::OnClickAccept()
{
    // Returning here leaves this overlay open, so the player can try again once online.
    if (!Tools::CheckForInternet())
        return NoInternetOverlay::Instance()->Open();
    LoadingOverlay::Instance()->Play(true);
    CasinoServer::Instance()->Login("Facebook");
    OnClose();
}

// This is also the handler of the guest button.
void FacebookLoginOverlay::OnClickDecline()
{
    Close();
    FacebookMngr::Logout();
}

void FacebookLoginOverlay::StartLobby()
{
    MainMenuOverlay::Instance()->Open();
}

} // namespace game
