#pragma once

#include "game/backend/tarnel/HttpRequest.h"

/// One family of operations for each controller of the Tarnel backend. Each operation sends one request.
namespace game::inline TarnelClient {

using TextArg = const std::string&;
using OptionalText = const std::optional<std::string>&;

enum class GameSortBy { GamePlayed, GamesWon, GameBet };

struct TarnelAchievement {
    static void Load(TarnelCallback callback);
};

struct TarnelBan {
    static void Load(TarnelCallback callback);
    static void Load(int id, TarnelCallback callback);
    static void CheckIfBanned(TextArg device_id, TarnelCallback callback);
};

struct TarnelBanner {
    static void Load(TarnelCallback callback);
    static void FetchFinalSession(TextArg MTag, TarnelCallback callback);
    static void Load(TextArg MTag, TextArg BTag, int session, TarnelCallback callback);
};

struct TarnelCoupon {
    static void GetCoupon(TextArg coupon, TarnelCallback callback);
    static void ClaimCouponWithLimitedTime(int id, TarnelCallback callback);
    static void ClaimCouponWithLimitedCoupon(int id, TarnelCallback callback);
    static void ClaimCoupon(int id, TarnelCallback callback);
    static void UpdateCoupon(int id, TarnelCallback callback);
    static void CheckUserCoupon(int user_id, int coupon_id, TarnelCallback callback);
    static void AddUserCoupon(int user_id, int coupon_id, TarnelCallback callback);
};

struct TarnelFriendship {
    static void Load(TarnelCallback callback);
    static void Load(int id, TarnelCallback callback);
    static void GetList(TarnelCallback callback);
    static void GetStatus(std::int64_t friend_id, TarnelCallback callback);
    static void Approve(std::int64_t friend_id, TarnelCallback callback);
    static void Decline(std::int64_t friend_id, TarnelCallback callback);
    static void Add(std::int64_t friend_id, TarnelCallback callback);
    static void Add(TextArg user_id, TextArg friend_id, TextArg tag, TarnelCallback callback);
    static void GetFriendId(TextArg fb_id, TarnelCallback callback);
    static void GetFriendFbID(TextArg user_id, TarnelCallback callback);
    static void UpdateTagFromId(TextArg id, TextArg tag, TarnelCallback callback);
    static void CheckTag(TextArg user_id, TextArg friend_id, TarnelCallback callback);
    static void GetAllwithTag(TextArg user_id, TextArg tag, TarnelCallback callback);
    static void GetAllwithTagNotEqual(TextArg user_id, TextArg tag, TarnelCallback callback);
    static void Delete(std::int64_t friend_id, TarnelCallback callback);
    static void ChangeFriendTag(TextArg user_id, const std::optional<std::string>& friend_id, TextArg tag,
                                TarnelCallback callback);
};

struct TarnelGLinks {
    static void GetLinkReward(TextArg linkid, TarnelCallback callback);
};

struct TarnelInbox {
    static void GetGifts(int user_id, TarnelCallback callback);
    static void CountGifts(int user_id, TarnelCallback callback);
    static void GetNews(int user_id, TarnelCallback callback);
    static void CountNews(int user_id, TarnelCallback callback);
    static void UpdateStatus(int user_id, int inbox_id, TextArg status, TarnelCallback callback);
};

struct TarnelJackpot {
    static void GetAllJackpot(TarnelCallback callback);
    static void GetJackpot(TextArg p_gamemode, TextArg p_submode, TextArg p_prizetype, TarnelCallback callback);
    static void GetJackpotSubMode(TextArg p_gamemode, TextArg p_submode, TarnelCallback callback);
    static void GetJackpotGameMode(TextArg p_gamemode, TarnelCallback callback);
    static void UpdateWinner(TextArg p_name, TextArg p_gamemode, TextArg p_submode, TextArg p_prizetype,
                             TarnelCallback callback);
    static void UpdateWinnerByTier(TextArg p_name, TextArg p_gamemode, TextArg p_submode, TextArg p_tier,
                                   TarnelCallback callback);
    static void GetRandomAvatar(TarnelCallback callback);
};

struct TarnelLeaderboards {
    static void LoadByUserSetting(TextArg key, TarnelCallback callback);
    static void LoadByTopGame(TextArg key, GameSortBy sortBy, TarnelCallback callback);
};

struct TarnelPurchase {
    static void LoadByCategory(TextArg category, TarnelCallback callback);
    static void EnrollPurchase(TextArg itemId, const engine::Json& price, TarnelCallback callback);
    static void VerifyPurchase(TextArg signedRequest, TextArg paymentId, TextArg requestId, TarnelCallback callback);
    static void SyncPurchases(TarnelCallback callback);
};

struct TarnelQuests {
    static void Load(TarnelCallback callback);
    static void GetQuestbyId(int id, TarnelCallback callback);
    static void GetDailyQuests(TarnelCallback callback);
    static void GetWeeklyQuests(TarnelCallback callback);
    static void GetMansionQuests(TarnelCallback callback);
};

struct TarnelSetting {
    static void Load(TarnelCallback callback);
    static void Load(OptionalText category, OptionalText subcategory, OptionalText key, TarnelCallback callback);
    static void LoadByKey(TextArg key, TarnelCallback callback);
    static void LoadBySubcategory(TextArg category, TextArg subcategory, TarnelCallback callback);
    static void LoadByCategory(TextArg category, TarnelCallback callback);
    static void Save(TextArg key, const engine::Json& value, TarnelCallback callback);
    /// Game settings are never saved from the client: nothing is sent and the callback is never called.
    static void Save(OptionalText category, OptionalText subcategory, TextArg key, const engine::Json& value,
                     TarnelCallback callback);
    static void LoadServerTime(TarnelCallback callback);
    static void LoadWelcomeResetTimer(TarnelCallback callback);
};

struct TarnelSlotBanner {
    static void Load(TarnelCallback callback);
    static void FetchFinalSession(TextArg MTag, TarnelCallback callback);
    static void Load(TextArg MTag, TextArg BTag, int session, TarnelCallback callback);
};

struct TarnelUser {
    static void LoginUsingFacebook(std::uint64_t appID, std::uint64_t userID, TextArg firstName, TextArg lastName,
                                   TextArg email, TextArg accessToken, TextArg accessTokenExpiresAt, TextArg picture,
                                   TarnelCallback callback);
    static void LoginAsGuest(TarnelCallback callback);
    static void LoadByFacebook(TextArg p_id, TarnelCallback callback);
    static void SaveField(TextArg key, const engine::Json& value, TarnelCallback callback);
};

struct TarnelUserSetting {
    static void Load(TarnelCallback callback);
    static void Load(TextArg key, TarnelCallback callback);
    static void LoadFbShare(TarnelCallback callback);
    static void LoadDataVersion(TarnelCallback callback);
    static void LoadFBLoginBonus(TarnelCallback callback);
    static void Save(TextArg key, const engine::Json& value, TarnelCallback callback);
    static void Save(TarnelForm dict, TextArg p_log, TarnelCallback callback);
    static void SaveData(TextArg key, const engine::Json& value, TextArg url, TextArg p_log, TarnelCallback callback);
    static void FetchLastLoginDate(TarnelCallback callback);
};

struct TarnelUserStatistics {
    static void Load(TarnelCallback callback);
    static void Load(TextArg key, TarnelCallback callback);
    static void Save(TextArg key, const engine::Json& value, TarnelCallback callback);
};

} // namespace game::inline TarnelClient
