/*
 * Builds the Facebook post for a win and sends it to the player's feed. GetShareData fills the
 * form and the in-game texts from a table indexed by ShareType. checkPublishPermission then posts
 * at once or logs in for the permission first, and both ways end in FBAPI. GetShareData leaves the
 * link out, so a caller adds it before posting.
 */
#include "game/social/dormant/FBSharing.h"

#include "game/player/data/PlayerDataManager.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

namespace {

constexpr const char* PUBLISH_PERMISSION = "publish_actions";

// The picture is a path that follows the host, so it starts with a slash; the header follows the
// player's name, so it starts with a space.
struct Occasion {
    const char* picture;
    const char* header;
    const char* title;
};

/// In the order of `ShareType`.
constexpr auto OCCASIONS = std::to_array<Occasion>({
    {"/public/img/FB---MegaJackpot.png", " spun a Mega Jackpot!", "Mega Jackpot"},
    {"/public/img/FB---MajorJackpot.png", " Got the Major Jackpot!", "Major Jackpot"},
    {"/public/img/FB---MinorJackpot.png", " hit the minor jackpot!", "Minor Jackpot"},
    {"/public/img/FB_BIGWIN_ActivityAD.png", " Just got a big win!", "BIIIIG WIN!"},
    {"/public/img/FB---MiniGame.png", " just played a cool mini game", "Mini Game!"},
    {"/public/img/FB_FREESPINS_ActivityAD.png", " Got a FREE spin!", "Free Spins"},
});

} // namespace

void FBSharing::checkPublishPermission() const
{
    if (const auto token = FacebookMngr::GetAccessToken();
        token && std::ranges::count(token->permissions, PUBLISH_PERMISSION) > 0)
        return FBAPI();
    // The callback holds its own copy of the post, so the login may finish after the original has
    // changed or gone. An error posts nothing.
    services::Get<services::FacebookLogin>().LogInWithPublishPermissions(
        {PUBLISH_PERMISSION}, [share = *this](const services::FacebookResult& result) {
            if (result.error.empty())
                share.FBAPI();
        });
}

void FBSharing::FBAPI() const
{
    FacebookMngr::Send("/me/feed", "POST", m_callback ? m_callback : FBShareConstants::ShareCallback, FormData);
}

FBSharing FBShareConstants::GetShareData(ShareType p_type)
{
    FBSharing share(ShareCallback);
    share.FormData[FBSharing::FOOTER] = "Tessaly Casino Games";
    // The table has six rows: FreeSpin is 5 and gets its texts, while RoyalFlush is 6 and leaves
    // with just the footer.
    if (const auto index = static_cast<std::size_t>(p_type); index < OCCASIONS.size()) {
        const Occasion& occasion = OCCASIONS.at(index);
        share.FormData[FBSharing::PICTURE_URL] = "https://" + services::Config().shareHost + occasion.picture;
        share.FormData[FBSharing::HEADER] = PlayerDataManager::Instance()->PlayerName() + occasion.header;
        share.FormData[FBSharing::CONTENT] = "Spin the Slots and win it! Join and play Tessaly Casino now!";
        share.InGameTitle = occasion.title;
        share.InGameMessage = "Spin for a win! Share it now!";
    }
    return share;
}

} // namespace game
