/*
 * Reads a reward link, or an install id, and pays its reward through a chain of backend replies.
 * `LinkData` takes the address apart, `CheckReward` finds out what the reward is, and
 * `OnShareRewards` compares the id with the player's stored list before it pays. The outcome
 * reaches the caller as a `RewardData` whose type tells a payment from a failure, an expired link
 * or one already received.
 */
#include "game/analytics/dormant/Applinking.h"

#include "game/backend/tarnel/Tarnel.h"
#include "game/player/briefcases/GachaOverlay.h"

namespace game {

namespace Strings = engine::Strings;

namespace {

constexpr auto SHARE_REWARDS = "fbsharereward";

std::string ValueOf(const std::string& piece)
{
    // "sub1%3D42" and "sub1=42" both give "42"; a piece without an equals sign gives an empty
    // string.
    const std::vector<std::string> parts = Strings::Split(Strings::Replace(piece, "%3D", "="), "=");
    return parts.size() > 1 ? parts[1] : "";
}

} // namespace

LinkData::LinkData(std::string url) : p_URL(std::move(url))
{
    for (const std::string& piece : Strings::Split(Strings::Replace(p_URL, "%3F", "?"), "?")) {
        if (Strings::Contains(piece, "sub1"))
            p_prize_id = ValueOf(piece);
        else if (Strings::Contains(piece, "redirect"))
            p_redirection = ValueOf(piece);
    }
    // Only a friend's id has its slashes and colons decoded, so "friend%2F7" becomes "friend/7".
    // This must come before the id is compared or stored.
    if (IsFromFriend())
        p_prize_id = Strings::Replace(Strings::Replace(p_prize_id, "%2F", "/"), "%3A", ":");
    // A prize id wins over a redirection when the link holds both.
    if (!p_prize_id.empty())
        applinkType = ApplinkType::ApplinkReward;
    else if (!p_redirection.empty())
        applinkType = ApplinkType::Redirection;
}

void LinkData::ShareData(std::string type, std::string value, std::string multiplier)
{
    p_shareData = {p_prize_id, std::move(type), std::move(value), std::move(multiplier)};
}

// For an empty address or a redirection the callback runs inside this constructor, so it must not
// rely on the caller already holding the finished object.
Applinking::Applinking(const std::string& url, Callback callback) : m_linkdata(url), m_callback(std::move(callback))
{
    if (url.empty())
        m_callback({ApplinkType::FAIL, ""});
    else if (m_linkdata.applinkType == ApplinkType::Redirection)
        m_callback({ApplinkType::Redirection, m_linkdata.p_redirection});
    else
        CheckReward();
}

Applinking::Applinking(InstallId install, Callback callback)
    : m_linkdata(std::move(install.id), ApplinkType::InstallReward), m_callback(std::move(callback))
{
    CheckReward();
}

void Applinking::CheckReward()
{
    // The previous id is static and so shared by all instances. A repeat ends here, without a
    // request or a callback.
    if (m_linkdata.p_prize_id == prev_prize_id)
        return;
    // A friend's link has a fixed reward and skips the lookup, going straight to the player's
    // list.
    if (m_linkdata.IsFromFriend()) {
        m_linkdata.ShareData("chips", "100000", "1");
        LoadShareRewards();
    } else {
        Tarnel::GLinks.GetLinkReward(m_linkdata.p_prize_id,
                                     Guard([this](const TarnelCallbackReturn& reply) { OnLinkReward(reply); }));
    }
}

void Applinking::OnLinkReward(const TarnelCallbackReturn& reply)
{
    if (reply.HasError() || reply.GetItems().empty()) {
        m_callback({reply.HasError() ? ApplinkType::FAIL : ApplinkType::EXPIRED, ""});
        return;
    }
    // Remembered only once the backend has returned a reward, so a link whose lookup failed can be
    // tried again.
    prev_prize_id = m_linkdata.p_prize_id;
    for (const TarnelCallbackReturn& item : reply.GetItems())
        m_linkdata.ShareData(item.Get<std::string>("prize_type"), item.Get<std::string>("prize_value"),
                             item.Get<std::string>("multiplier"));
    LoadShareRewards();
}

void Applinking::LoadShareRewards()
{
    Tarnel::UserSetting.LoadFbShare(Guard([this](const TarnelCallbackReturn& reply) { OnShareRewards(reply); }));
}

void Applinking::OnShareRewards(const TarnelCallbackReturn& reply)
{
    // The list holds ids that each end in a semicolon: with "A;B;" stored, paying "C" stores
    // "A;B;C;".
    const std::string entry = m_linkdata.p_prize_id + ";";
    const auto received = reply.Get<std::string>(SHARE_REWARDS);
    if (reply.HasError() || Strings::Contains(received, entry)) {
        m_callback({reply.HasError() ? ApplinkType::FAIL : ApplinkType::RECEIVED, ""});
        return;
    }

    // Built before `resetShareDate` empties the value that it is made from.
    const RewardData reward(m_linkdata.applinkType, m_linkdata.prize_value());
    if (m_linkdata.IsFromFriend())
        GachaOverlay::Instance()->OpenBriefcase(1, true);
    const auto ignore = [](const TarnelCallbackReturn&) {};
    // Both calls write the whole list with the new entry, not just the addition. Their replies are
    // ignored, so the callback does not wait for them.
    Tarnel::UserSetting.SaveData("fbShare", received + entry, "usersettings/add_fbsharerewards", "", ignore);
    Tarnel::UserSetting.Save(SHARE_REWARDS, received + entry, ignore);
    m_linkdata.resetShareDate();
    m_callback(reward);
}

} // namespace game
