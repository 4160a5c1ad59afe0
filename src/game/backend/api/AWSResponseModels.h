#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Json.h"

/// The replies of the game API that several subsystems read. The keys are the field names.
namespace game::AWSResponseModels {

struct BaseResponseModel {
    bool status = false;
    JSON_FIELDS(status)
};

struct BaseDataModel {};

/// A granted prize. The currency codes: cur1 named prizes, cur2 sweepstakes entries, cur3 coins, cur4 diamonds.
struct BaseRewardsDataModel : BaseDataModel {
    std::string prizeType;
    std::uint64_t prizeValue = 0;
    JSON_FIELDS(prizeType, prizeValue)
};

// Failures

struct ErrorDataModel : BaseDataModel {
    std::string status;
    std::string message;
    std::string errorCode;
    JSON_FIELDS(status, message, errorCode)
};

struct ErrorMessageDataModel : BaseDataModel {
    std::optional<std::string> executionArn;
    /// The HTTP status; 0 when no reply came.
    std::int64_t code = 0;
    std::string message;
    JSON_FIELDS(executionArn, code, message)
};

struct ErrorResponseModel : BaseResponseModel {
    /// The server's own account of a refusal. The record that the client makes for a failed transfer has none.
    std::optional<ErrorDataModel> data;
    ErrorMessageDataModel message;
    JSON_FIELDS_AFTER(BaseResponseModel, data, message)
};

struct SimpleErrorResponseModel : BaseResponseModel {
    std::string message;
    JSON_FIELDS_AFTER(BaseResponseModel, message)
};

// The daily bonus and the lobby's free coins. Times are in milliseconds.

struct FreeSpinRewardsDataModel : BaseRewardsDataModel {
    std::vector<std::uint64_t> prizeList;
    /// As in "x3".
    std::string multiplier;
    std::uint64_t totalPrize = 0;
    JSON_FIELDS_AFTER(BaseRewardsDataModel, prizeList, multiplier, totalPrize)
};

struct FreeSpinDataModel : BaseResponseModel {
    FreeSpinRewardsDataModel rewardsData;
    JSON_FIELDS_AFTER(BaseResponseModel, rewardsData)
};

struct FreeSpinResponseModel : BaseResponseModel {
    FreeSpinDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct FreeCoinsRewardsDataModel : BaseRewardsDataModel {
    std::int64_t freeCoinsLobbyTimeRemaining = 0;
    std::int64_t freeCoinsLobbySpeedUpShowIn = 0;
    JSON_FIELDS_AFTER(BaseRewardsDataModel, freeCoinsLobbyTimeRemaining, freeCoinsLobbySpeedUpShowIn)
};

struct FreeCoinsDataModel : BaseResponseModel {
    FreeCoinsRewardsDataModel rewardsData;
    JSON_FIELDS_AFTER(BaseResponseModel, rewardsData)
};

struct FreeCoinsResponseModel : BaseResponseModel {
    FreeCoinsDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

/// Confirms an advert that doubles the lobby's coins, a level-up's or a big win.
struct LobbyCoinsDoubleResponseModel : BaseResponseModel {
    using LobbyCoinsDoubleDataModel = BaseRewardsDataModel;
    LobbyCoinsDoubleDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct LobbyCoinsSpeedUpResponseModel : BaseResponseModel {
    struct LobbyCoinsSpeedUpDataModel {
        std::int64_t freeCoinsLobbyTimeRemaining = 0;
        JSON_FIELDS(freeCoinsLobbyTimeRemaining)
    };
    LobbyCoinsSpeedUpDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct ShopCoinsResponseModel : BaseResponseModel {
    using ShopCoinsDataModel = BaseRewardsDataModel;
    ShopCoinsDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

// Briefcases and dropped items

/// One granted item. For "furniture", `type` is a `FurnitureType` and `index` a `FurnitureClass`; for "collection",
/// a `CollectiblesType` and the item within it; for "cur3" and "cur4", `value` is the amount.
struct VirtualRewardDataModel : BaseDataModel {
    std::string category;
    int type = 0;
    int index = 0;
    std::uint64_t value = 0;
    JSON_FIELDS(category, type, index, value)
};

struct BriefcasePurchaseDataModel : BaseDataModel {
    bool status = false;
    std::vector<VirtualRewardDataModel> items;
    JSON_FIELDS(status, items)
};

struct BriefcasePurchaseResponseModel : BaseResponseModel {
    BriefcasePurchaseDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

// Parts of a spin's reply

struct LevelUpRewardDataModel : BaseDataModel {
    int cur1 = 0;
    int cur2 = 0;
    int cur3 = 0;
    int cur4 = 0;
    bool doubleRewards = false;
    int newLevel = 0;
    JSON_FIELDS(cur1, cur2, cur3, cur4, doubleRewards, newLevel)
};

struct LevelUpRewardBoosterDataModel : BaseDataModel {
    struct LevelUpBoosterDataModel {
        int level = 0;
        int boostDurationHours = 0;
        JSON_FIELDS(level, boostDurationHours)
    };
    std::optional<LevelUpBoosterDataModel> drop;
    std::optional<LevelUpBoosterDataModel> exp;
    std::optional<LevelUpBoosterDataModel> diamond;
    JSON_FIELDS(drop, exp, diamond)
};

struct MysteryGiftDataModel : BaseDataModel {
    struct MysteryGiftConfigDataModel {
        int bronzeLevel = 0;
        int silverLevel = 0;
        int goldLevel = 0;
        JSON_FIELDS(bronzeLevel, silverLevel, goldLevel)
    };
    bool show = false;
    MysteryGiftConfigDataModel config;
    JSON_FIELDS(show, config)
};

struct CumulativeDataModel : BaseDataModel {
    std::uint64_t cumulativeReward = 0;
    JSON_FIELDS(cumulativeReward)
};

struct MinigameRewardsDataModel : BaseRewardsDataModel {
    std::string showType;
    std::uint64_t showValue = 0;
    std::vector<int> prizeSequence;
    int multiplier = 0;
    JSON_FIELDS_AFTER(BaseRewardsDataModel, showType, showValue, prizeSequence, multiplier)
};

/// The player's entries in one sweepstake.
struct EntriesSubmittedDataModel : BaseDataModel {
    std::string gameId;
    int submittedCount = 0;
    int totalEntries = 0;
    std::string shortCode;
    JSON_FIELDS(gameId, submittedCount, totalEntries, shortCode)

    /// Empty when there is no picture for the short code.
    engine::Sprite IconSprite() const;
};

// Collections and Vozida Reda

struct CollectiblesRewardDataModel : BaseDataModel {
    std::uint64_t cur3 = 0;
    JSON_FIELDS(cur3)
};

struct CollectiblesDataModel : BaseDataModel {
    std::vector<std::string> type;
    std::vector<CollectiblesRewardDataModel> reward;
    JSON_FIELDS(type, reward)
};

struct CollectiblesResponseModel : BaseResponseModel {
    std::string collectibles;
    CollectiblesDataModel configData;
    JSON_FIELDS_AFTER(BaseResponseModel, collectibles, configData)
};

struct CollectiblesSubmitDataModel : BaseDataModel {
    std::string collectibles;
    JSON_FIELDS(collectibles)
};

struct CollectiblesSubmitResponseModel : BaseResponseModel {
    BaseRewardsDataModel prizeData;
    CollectiblesSubmitDataModel playerCasinoData;
    JSON_FIELDS_AFTER(BaseResponseModel, prizeData, playerCasinoData)
};

struct FurnitureCountResponseModel : BaseResponseModel {
    std::string furnitureCount;
    JSON_FIELDS_AFTER(BaseResponseModel, furnitureCount)
};

struct FurnitureHistoryResponseModel : BaseResponseModel {
    std::string furnitureHistory;
    JSON_FIELDS_AFTER(BaseResponseModel, furnitureHistory)
};

struct FurnitureSubmitDataModel : BaseRewardsDataModel {
    std::vector<VirtualRewardDataModel> items;
    /// Counts by the names of style and piece.
    std::map<std::string, std::map<std::string, int>> furnitureCount;
    /// For each room, the name of the style by the name of the piece.
    std::vector<std::map<std::string, std::string>> furnitureHistory;
    JSON_FIELDS_AFTER(BaseRewardsDataModel, items, furnitureCount, furnitureHistory)
};

struct FurnitureSubmitResponseModel : BaseResponseModel {
    FurnitureSubmitDataModel data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace game::AWSResponseModels
