/*
 * Offers to share a win: Open fills the panel from GetShareData and slides it in, and it closes
 * after five seconds or once the player shares. MovePanel serves both directions and sets
 * isShared, which makes taps do nothing while the panel is closing or closed.
 */
#include "game/social/dormant/ShareSideOverlay.h"

#include "engine/core/Strings.h"
#include "game/framework/util/Dates.h"
#include "game/player/data/PlayerDataManager.h"
#include "services/Configuration.h"

namespace game {

void ShareSideOverlay::Open(ShareType p_type)
{
    SetActive(false);
    if (!FacebookMngr::IsLoggedIn())
        return;
    Open();
    UpdateAvatar();
    m_shareData = FBShareConstants::GetShareData(p_type);
    m_titleText.SetText(m_shareData.InGameTitle);
    m_messageText.SetText(m_shareData.InGameMessage);
    OpenPanel();
}

void ShareSideOverlay::UpdateAvatar() const
{
    Tools::FetchPicture(m_avatarImage, PlayerDataManager::Instance()->Avatar(),
                        engine::Sprite::Named("Sprites/cute01"));
}

void ShareSideOverlay::OpenPanel()
{
    MovePanel(true);
    // This must follow MovePanel, which cancels pending calls. Opening again therefore restarts
    // the five seconds.
    Invoke(5s, [this] { ClosePanel(); });
}

void ShareSideOverlay::MovePanel(bool open)
{
    isShared = !open;
    CancelInvokes();
    StopTweens();
    TweenProperty(m_panel, "shown", open ? 1 : 0, {.duration = 0.6s, .ease = Ease::OutExpo});
}

void ShareSideOverlay::OnTapShareButton()
{
    using engine::Strings::PercentEncode;

    if (isShared)
        return;
    // The time makes each link differ, so that no preview of an earlier one is reused.
    const std::string redirection =
        services::Config().facebookAppLink + "?af_sub1=friend" + Dates::ShortDateAndTime(engine::Time::UtcNow());
    // The values are encoded because the redirection is itself a link with a query, and a bare "&"
    // would cut a value short. The link must be in the form before checkPublishPermission, which
    // may post at once or copy the form for later.
    m_shareData.FormData[FBSharing::LINK] = fmt::format(
        "https://{}/public/urlpasser?pictureurl={}&header={}&content={}&redirection={}", services::Config().shareHost,
        PercentEncode(m_shareData.Field(FBSharing::PICTURE_URL)), PercentEncode(m_shareData.InGameTitle),
        PercentEncode(m_shareData.Field(FBSharing::CONTENT)), PercentEncode(redirection));
    m_shareData.checkPublishPermission();
    ClosePanel();
}

} // namespace game
