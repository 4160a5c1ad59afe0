/*
 * Runs the winner banner as an endless loop of timers. OpenPanel slides it in and, five seconds
 * later, ClosePanel slides it out, asks the backend for a winner and plans the next opening. The
 * reply is written while the banner is away, so each opening shows the winner fetched at an
 * earlier closing, and the first one has no name.
 */
#include "game/slots/dormant/jackpots/JackpotOverlays.h"

#include "engine/core/Random.h"
#include "game/backend/tarnel/TarnelOperations.h"
#include "game/slots/dormant/jackpots/ProgressiveJackpotManager.h"
#include "services/Configuration.h"

namespace game {

void JackpotSideOverlay::Open(int /*type*/)
{
    SetActive(false);
    Open();
    m_name.SetText("");
    OpenPanel();
}

void JackpotSideOverlay::Slide(Vec2 to)
{
    StopTweens();
    // This drops the pending opening or closing as well, so callers must plan their next step
    // after Slide.
    CancelInvokes();
    MoveTo(m_panel, to, {.duration = 0.6s, .ease = Ease::OutCubic});
}

void JackpotSideOverlay::OpenPanel()
{
    Slide(m_openPosition);
    Invoke(5s, [this] { ClosePanel(); });
}

void JackpotSideOverlay::ClosePanel()
{
    Slide(m_closePosition);
    TarnelJackpot::GetRandomAvatar(Guard([this](const TarnelCallbackReturn& reply) { ShowWinner(reply); }));
    Invoke(Seconds(engine::Random::Range(minTime.count(), maxTime.count())), [this] { OpenPanel(); });
}

void JackpotSideOverlay::ShowWinner(const TarnelCallbackReturn& reply) const
{
    if (reply.GetCallbackType() != CallbackType::SUCCESS || reply.HasError())
        return;
    const auto& jackpotTypes = PRIZE_TYPE_NAMES;
    const std::string_view prize = jackpotTypes.at(engine::Random::Range(0, static_cast<int>(jackpotTypes.size())));
    m_name.SetText(
        engine::Localization::Translate(fmt::format("JackpotSideOverlay/{{[NAME]}} won the {} Jackpot!", prize),
                                        {{"NAME", reply.Get<std::string>("name")}}));

    const std::string baseURL = services::Config().jackpotAvatarHost + "/tessaly_casino/";
    // Without this, the previous winner's picture could stay beside the new name during the fetch.
    m_avatarImage.SetSprite(defaultAvatar);
    Tools::FetchPicture(m_avatarImage, baseURL + reply.Get<std::string>("url"), defaultAvatar);
}

} // namespace game
