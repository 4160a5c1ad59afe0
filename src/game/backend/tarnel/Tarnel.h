#pragma once

#include "game/backend/tarnel/TarnelCurrentUser.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/backend/tarnel/TarnelOperations.h"

/// The front door of the older backend's client, as in `Tarnel::Leaderboards.LoadByUserSetting("coins", callback)`.
namespace game::Tarnel {

inline constexpr TarnelAchievement Achievement;
inline constexpr TarnelBan Ban;
inline constexpr TarnelBanner Banner;
inline constexpr TarnelCoupon Coupon;
inline constexpr TarnelFriendship Friendship;
inline constexpr TarnelGLinks GLinks;
inline constexpr TarnelInbox Inbox;
inline constexpr TarnelJackpot Jackpot;
inline constexpr TarnelLeaderboards Leaderboards;
inline constexpr TarnelPurchase Purchase;
inline constexpr TarnelQuests Quests;
inline constexpr TarnelSetting Setting;
inline constexpr TarnelSlotBanner SlotBanner;
inline constexpr TarnelUser User;
inline constexpr TarnelUserSetting UserSetting;
inline constexpr TarnelUserStatistics UserStatistics;

inline std::optional<TarnelCurrentUser> CurrentUser;

/// Replaces the current user and logs the new one in.
void CreateCurrentUser(TarnelCurrentUserType type);
void DestroyCurrentUser();
/// A token apart from the current user's, which only `TarnelBridge` sends.
void SetUserToken(std::string token);
const std::string& GetUserToken();

void LoadRows(const std::string& controllerUrl, TarnelCallback callback);
void LoadRows(const std::string& controllerUrl, const TarnelForm& dict, TarnelCallback callback);
void SaveRow(const std::string& controllerUrl, const TarnelForm& dict, TarnelCallback callback);
void SaveUserRow(const std::string& controllerUrl, const TarnelForm& dict, TarnelCallback callback);

} // namespace game::Tarnel
