/*
 * Shares a picture of the room on Facebook and claims the coins for it. A request passes MayShare,
 * then a dialog whose confirmation runs TakeAndUploadScreenshot; the result comes to
 * HandleScreenshotResult, and only a successful one goes on to ClaimShareReward. A flag for each
 * room in the device's preferences keeps a shared room from being offered again. The flags go by
 * the room's index in the history, so they have to move when the rooms do.
 */
#include "game/designhome/room/DesignHomeOverlay.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/backend/api/Api.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/designhome/room/ShareRoomOverlay.h"
#include "game/framework/dialogs/ConfirmationOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"
#include "services/FacebookLogin.h"
#include "services/FacebookPhotos.h"
#include "services/Services.h"

namespace game {

namespace Preferences = engine::Preferences;

namespace {

constexpr auto CURRENT_GALLERY_ROOM = "CurrentGalleryRoom";

struct ShareRewardResponseModel {
    AWSResponseModels::BaseRewardsDataModel prizeData;
    JSON_FIELDS(prizeData)
};

// Room 2 has its flag under CurrentGalleryRoom2 and its owner under CurrentGalleryRoom2Player.
std::string SharedFlag(int room)
{
    return CURRENT_GALLERY_ROOM + std::to_string(room);
}

/// Who set the flag: the rooms of whoever plays next on this device are other rooms.
std::string SharedFlagOwner(int room)
{
    return SharedFlag(room) + "Player";
}

/// A flag kept before its owner was belongs to whoever plays.
bool IsShared(int room)
{
    // The present player's id is the default for a missing owner, which makes the comparison true;
    // a flag set by another player counts as not shared.
    return Preferences::GetInt(SharedFlag(room)) != 0 &&
           Preferences::GetString(SharedFlagOwner(room), Api::PlayerId()) == Api::PlayerId();
}

void MarkShared(int room)
{
    Preferences::SetInt(SharedFlag(room), 1);
    Preferences::SetString(SharedFlagOwner(room), Api::PlayerId());
}

void LogScreenshot(std::string_view outcome)
{
    engine::Log::Info(fmt::format("<color=orange> [SCREENSHOT] {}</color>", outcome));
}

/// The balance is the server's, so coins added here alone would be taken back by the next spin: the server pays them.
void ClaimShareReward(int room)
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    Api::PostBusy<ShareRewardResponseModel>(
        fmt::format("rewards/{}/ROOM_SHARE/{}", Api::PlayerId(), room), "",
        player->Guard([player, room](const Api::Reply<ShareRewardResponseModel>& reply) {
            // Asked before the general failure so that the player learns the real reason. The flag
            // is set here too, so the next attempt ends in MayShare without an upload.
            if (reply.ErrorCode() == "ROOM_ALREADY_SHARED") {
                MarkShared(room);
                return PromptOverlay::Instance()->Open("Already Shared!", "You have already shared this picture");
            }
            if (!reply)
                return PromptOverlay::Instance()->Open("Error!", "An error occurred. Failed to upload screenshot");
            const std::uint64_t prize = reply->prizeData.prizeValue;
            PromptOverlay::Instance()->Open("Success!", "Room shared successfully! Here's 50,000 coins!");
            player->AddCoins(prize);
            // A spin that is still running ends by setting the balance from its own reply, so an
            // existing machine is told of the prize.
            if (SlotsGameController* machine = SlotsGameController::Instance())
                machine->m_enforceCur3 += static_cast<std::int64_t>(prize);
            MarkShared(room);
        }));
}

} // namespace

void DesignHomeOverlay::UpdateShareButtonCount()
{
    CountTap("ShareButtonCount", "shareButton");
}

bool DesignHomeOverlay::MayShare() const
{
    if (!services::Get<services::FacebookLogin>().CurrentAccessToken())
        GuestOverlay::Instance()->Open();
    else if (IsShared(currentGalleryRoom))
        PromptOverlay::Instance()->Open("Already Shared!", "You have already shared this picture");
    else
        return true;
    return false;
}

void DesignHomeOverlay::ShowSharePreview()
{
    // The preview is captured without turning the watermark on; the picture that is posted is
    // taken afresh after the confirmation.
    if (MayShare())
        ShareRoomOverlay::Instance()->Open(engine::Sprite::Decode(CaptureRoom()),
                                           Guard([this] { TakeAndUploadScreenshot(); }));
}

void DesignHomeOverlay::CheckScreenshotConfirmation()
{
    if (MayShare())
        ConfirmationOverlay::Instance()->Open("Share?", "Share with your friends now and get free coins!",
                                              Guard([this] { TakeAndUploadScreenshot(); }));
}

void DesignHomeOverlay::TakeAndUploadScreenshot()
{
    // Off until HandleScreenshotResult turns them on again, so that they start no second upload
    // meanwhile.
    for (const engine::Button& button : shareBtn)
        button.SetInteractable(false);
    // Whichever dialog has asked would be in the picture while it fades.
    for (Overlay* dialog : std::initializer_list<Overlay*>{ConfirmationOverlay::IfOpen(), ShareRoomOverlay::IfOpen()}) {
        if (dialog)
            dialog->OnClose();
    }

    watermark.SetActive(true);
    const std::string picture = CaptureRoom();
    watermark.SetActive(false);
    // The room's index is copied now, because another room may be on show by the time the result
    // comes.
    services::Get<services::FacebookPhotos>().Post(
        "me/photos", {"image", "Mansion.png", picture},
        PlayerDataManager::Instance()->Guard([room = currentGalleryRoom](const services::GraphResult& result) {
            HandleScreenshotResult(&result, room);
        }));
}

void DesignHomeOverlay::HandleScreenshotResult(const services::GraphResult* result, int room)
{
    // The overlay may be gone by now, so it is looked up again, and the rest works without it.
    if (const DesignHomeOverlay* editor = Exist()) {
        for (const engine::Button& button : editor->shareBtn)
            button.SetInteractable(true);
    }

    if (result && !result->error.empty()) {
        LogScreenshot("Error: " + result->error);
        PromptOverlay::Instance()->Open("Error!", "An error occurred. Failed to upload screenshot");
    } else if (!result || result->cancelled || result->rawResult.empty()) {
        LogScreenshot("Nothing was shared");
    } else if (!IsShared(room)) {
        LogScreenshot("Shared");
        ClaimShareReward(room);
    }
}

void DesignHomeOverlay::ToggleRoomBackground(bool show)
{
    TopBarHUD::Instance()->HideHeader(!show);
    // By its alpha: switching it off would stop a strip of miniatures that is still filling.
    m_loungeFooter->Root().Parent().SetAlpha(show ? 1 : 0);
    // Hiding closes an active reward screen and notes it in rewardScreenOpened; showing opens it
    // again only if noted, and clears the note. A screen that was closed before the capture stays
    // closed.
    if (show ? rewardScreenOpened : m_rewardScreen && m_rewardScreen->IsActive()) {
        m_rewardScreen->SetActive(show);
        rewardScreenOpened = !show;
    }
}

std::string DesignHomeOverlay::CaptureRoom()
{
    ToggleRoomBackground(false);
    std::string picture = roomScreen.CapturePng();
    ToggleRoomBackground(true);
    return picture;
}

void DesignHomeOverlay::UpdateIsSharedIndex(bool adjust)
{
    // Moves each flag one room down, as when the oldest room has left: of three rooms, 1 goes to 0
    // and then 2 to 1. The upward order matters, since each flag is read before it is overwritten.
    for (int room = 1; adjust && room < std::ssize(DesignHomeManager::GetFurnitureHistory()); ++room) {
        Preferences::SetInt(SharedFlag(room - 1), Preferences::GetInt(SharedFlag(room)));
        // A flag without an owner stays without one; otherwise the owner left at the lower index
        // would be taken for its own.
        if (Preferences::HasKey(SharedFlagOwner(room)))
            Preferences::SetString(SharedFlagOwner(room - 1), Preferences::GetString(SharedFlagOwner(room)));
        else
            Preferences::DeleteKey(SharedFlagOwner(room - 1));
    }
}

} // namespace game
