#pragma once

#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/Framework.h"
#include "game/player/rewards/RewardData.h"
#include "game/social/identity/FBShareData.h"

namespace game {

enum class ApplinkType { ApplinkReward, Redirection, InstallReward, FAIL, RECEIVED, EXPIRED };

/// What one of the older reward links says.
class LinkData {
public:
    explicit LinkData(std::string url);
    LinkData(std::string id, ApplinkType type) : p_prize_id(std::move(id)), applinkType(type) {}

    void ShareData(std::string type, std::string value, std::string multiplier);
    void resetShareDate() { p_shareData = {}; }
    const std::string& prize_type() const { return p_shareData.type; }
    const std::string& prize_value() const { return p_shareData.value; }
    const std::string& prize_multiplier() const { return p_shareData.multiplier; }
    bool IsFromFriend() const { return engine::Strings::Contains(p_prize_id, "friend"); }

    std::string p_URL;
    std::string p_prize_id;
    std::string p_redirection;
    ApplinkType applinkType = ApplinkType::InstallReward;
    FBShareData p_shareData;
};

/// Pays the reward of one of the older links, once for each player, through the Tarnel backend. Keep it until its
/// callback has run.
class Applinking final : public engine::Owner {
public:
    using Callback = std::function<void(const RewardData&)>;
    struct InstallId {
        std::string id;
    };

    /// From an address, such as an app link's.
    Applinking(const std::string& url, Callback callback);
    Applinking(InstallId install, Callback callback);

private:
    void CheckReward();
    void OnLinkReward(const TarnelCallbackReturn& reply);
    void LoadShareRewards();
    void OnShareRewards(const TarnelCallbackReturn& reply);

    static inline std::string prev_prize_id;
    LinkData m_linkdata;
    Callback m_callback;
};

} // namespace game
