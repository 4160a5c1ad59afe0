/*
 * Runs the broadcast screen from list to video. Open prepares the video client and asks the
 * backend who is live; picking a cell makes OnJoin fetch a token, and Watch hands its channel to
 * the client along with callbacks for success, failure and the broadcaster's departure.
 * m_isJoining ties these steps together: OnJoin raises it, success, a message or Close lowers it,
 * and the loading indicator waits on it. ShowMessage is the common way back to a screen without
 * video, with the sound on.
 */
#include "game/competitions/broadcasts/BroadcastOverlay.h"

#include "engine/core/Log.h"
#include "game/backend/api/Api.h"
#include "game/competitions/broadcasts/AgoraManager.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/startup/LoadingIndicatorOverlay.h"

namespace game {

namespace {

constexpr const char* CONNECTION_ERROR = "There was an error connecting to the broadcast, please try again.";

} // namespace

BroadcastCell::BroadcastCell(Theme machine, bool isLive) : stel(machine)
{
    // The portrait is looked up by short name, the same key that OnJoin later passes on, while the
    // label shows the display name.
    engine::Image(Child("stelImage")).SetSprite(TournamentLobby::GetStelSprite(machine.ShortName()));
    engine::Text(Child("stelNameText")).SetText(machine.DisplayName());
    Root().Set("live", isLive);
}

void BroadcastCell::OnJoin() const
{
    BroadcastOverlay::Instance()->OnJoin(stel.ShortName());
}

void BroadcastOverlay::Open()
{
    // The client has to exist and be initialised before the list appears, since OnJoin uses its
    // instance without a null check.
    AgoraManager::Create();
    AgoraManager::Instance()->Init();
    broadcastTexture.SetActive(false);
    BaseOverlay::Open();
    ShowList();
    InitList();
}

void BroadcastOverlay::Close()
{
    // Lowering the flag lets the loading indicator's wait end if a join was still under way.
    m_isJoining = false;
    AudioManager::Instance()->SoundOn();
    // Here the client may be absent, for example when the screen is closed without having been
    // opened.
    if (AgoraManager* client = AgoraManager::Instance())
        client->ShutDown();
    BaseOverlay::Close();
}

void BroadcastOverlay::InitList()
{
    broadcastListParent.SetLoading(true);
    Api::Post<BroadcastInfoResponseModel>("video", R"({"action":"GET_ALL"})", Guard([this](const auto& reply) {
                                              broadcastListParent.SetLoading(false);
                                              if (reply)
                                                  FillList(reply->data.tokens);
                                              else
                                                  ShowMessage(
                                                      "There was an error getting live broadcasts, please try again.");
                                          }));
}

void BroadcastOverlay::FillList(const std::vector<BroadcastDataModel>& broadcasts) const
{
    // A Stellon counts as live when at least one entry with its short name is online, so duplicate
    // or offline entries do no harm.
    const auto isLive = [&](Theme machine) {
        return std::ranges::any_of(
            broadcasts, [&](const auto& each) { return each.isOnline && each.stelId == machine.ShortName(); });
    };
    std::vector<Theme> machines = Theme::AvailableThemes();
    // Comparing the live flag with std::greater puts true before false, and the stable sort keeps
    // the themes' own order within both groups: A off, B live, C off, D live becomes B, D, A, C.
    std::ranges::stable_sort(machines, std::greater(), isLive);
    broadcastListParent.Clear();
    for (const Theme machine : machines)
        engine::Instantiate<BroadcastCell>(broadcastListParent.Content(), machine, isLive(machine));
}

void BroadcastOverlay::OnJoin(const std::string& id)
{
    AgoraManager* client = AgoraManager::Instance();
    // Ignores a tap while another join is pending, and a tap on the Stellon whose channel is
    // already being watched.
    if (m_isJoining || (client->HasActiveChannel() && client->CurrentChannel() == id))
        return;
    if (client->HasActiveChannel()) {
        client->Leave();
        ShowMessage("Connecting...");
    }

    // Must come after the ShowMessage above, which lowers the flag; raised earlier, it would be
    // lost when switching channels and the token would be turned down.
    m_isJoining = true;
    const engine::Json body{{"action", "GET_TOKEN"}, {"stelId", id}};
    Api::Post<BroadcastTokenResponseModel>("video", engine::json::Dump(body), Guard([this, id](const auto& reply) {
                                               // A token that arrives when no join is pending must
                                               // not start the video.
                                               if (m_isJoining && reply)
                                                   Watch(id, reply->data);
                                               else
                                                   ShowMessage(CONNECTION_ERROR);
                                           }));
    // The wait holds a reference it can test rather than a bare pointer, so it also ends if the
    // screen goes away before the join is settled.
    LoadingIndicatorOverlay::Instance()->OpenWithAction([screen = engine::Ref(this)]() -> Routine {
        co_await WaitUntil([screen] { return !screen || !screen->m_isJoining; });
    });
}

void BroadcastOverlay::Watch(const std::string& id, const BroadcastTokenDataModel& channel)
{
    // The id is copied into onEnd because that callback can run long after the reference passed to
    // Watch has ended.
    AgoraManager::Instance()->Join(channel.channelName, channel.token,
                                   {.image = broadcastTexture,
                                    .onSuccess = Guard([this] { SuccessResponse(); }),
                                    .onFailure = Guard([this](int error) { FailureResponse(error); }),
                                    .onEnd = Guard([this, id] {
                                        LoadingIndicatorOverlay::Instance()->OpenWithAction(
                                            TournamentLobby::JoinTournamentFromBroadcast(id));
                                        Close();
                                    })});
}

void BroadcastOverlay::SuccessResponse()
{
    engine::Log::Info("BroadcastOverlay|SuccessResponse");
    // Ends the loading indicator's wait; from here on OnJoin accepts another Stellon.
    m_isJoining = false;
    broadcastTexture.SetActive(true);
    AudioManager::Instance()->SoundOff();
    HideList();
    noBroadcastGroup.SetActive(false);
}

void BroadcastOverlay::FailureResponse(int error)
{
    // Each branch ends in ShowMessage, so whatever the error, the join is over and the video is
    // hidden.
    engine::Log::Info(fmt::format("BroadcastOverlay|FailureResponse error={}", error));
    if (error == services::LiveVideo::ERROR_TOKEN_EXPIRED)
        ShowMessage("The broadcast you were connecting to is no longer live.");
    else if (error == AgoraManager::ERROR_NO_BROADCASTER)
        ShowMessage("The broadcast you were connecting to has no active broadcaster.");
    else
        ShowMessage(CONNECTION_ERROR);
}

void BroadcastOverlay::OnLeave()
{
    AgoraManager::Instance()->Leave();
    ShowMessage(m_idleMessage);
}

void BroadcastOverlay::ShowMessage(std::string_view message)
{
    m_isJoining = false;
    AudioManager::Instance()->SoundOn();
    broadcastTexture.SetActive(false);
    noBroadcastText.SetText(message);
    noBroadcastGroup.SetActive(true);
}

void BroadcastOverlay::SlideList(bool open)
{
    broadcastListButton.SetActive(!open);
    // Stops a slide still in progress, so that quick opening and closing does not leave two tweens
    // driving "shown" in opposite directions.
    StopTweens();
    TweenProperty(broadcastListGroup, "shown", open ? 1 : 0, {.duration = 0.5s, .ease = Ease::OutExpo});
}

} // namespace game
