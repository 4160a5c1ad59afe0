#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/competitions/tournaments/TournamentModels.h"
#include "game/slots/machine/SlotSymbol.h"

namespace game::AWSResponseModels {

/// Nothing unless it is five reels of three known symbols.
std::optional<std::array<ReelSymbols, REEL_COUNT>> ReadReels(const std::vector<std::vector<std::string>>& wheelList);

/// The outcome of a spin. In a tournament `coins` is the tournament balance and `winAmount` is in points.
struct SpinDataModel : BaseResponseModel {
    /// Reels 1 to 5, top row first, as the names of the symbols.
    std::vector<std::vector<std::string>> wheelList;
    std::vector<std::vector<std::string>> convertedWheelList;
    int freeSpins = 0;
    int playerLevel = 0;
    std::int64_t playerExp = 0;
    std::int64_t playerExpNextLevel = 0;
    std::int64_t winAmount = 0;
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    int droppedDiamonds = 0;
    std::vector<EntriesSubmittedDataModel> submittedEntriesList;
    std::optional<MinigameRewardsDataModel> minigameData;
    std::optional<CumulativeDataModel> cumulativeData;
    std::optional<VirtualRewardDataModel> furniture;
    std::optional<VirtualRewardDataModel> collection;
    std::optional<LevelUpRewardDataModel> levelUpRewards;
    std::optional<LevelUpRewardBoosterDataModel> levelUpFreeBoosters;
    std::optional<MysteryGiftDataModel> mysteryBoxData;
    bool bigWinDoubleRV = false;
    bool levelUpCoinsDoubleRV = false;
    std::int64_t score = 0;
    int numParticipants = 0;
    std::vector<TournamentPlayerData> topPlayersList;
    JSON_FIELDS_AFTER(BaseResponseModel, wheelList, convertedWheelList, freeSpins, playerLevel, playerExp,
                      playerExpNextLevel, winAmount, coins, diamonds, droppedDiamonds, submittedEntriesList,
                      minigameData, cumulativeData, furniture, collection, levelUpRewards, levelUpFreeBoosters,
                      mysteryBoxData, bigWinDoubleRV, levelUpCoinsDoubleRV, score, numParticipants, topPlayersList)

    /// Whether it is a spin, and has all that a machine of that kind needs to show it.
    bool IsPlayable(ThemeType kind) const;
    /// The entries that this spin added to the top bar's pool.
    int EntriesEarned() const;
};

/// The instant-win prize of a spin.
struct JackpotRewardsDataModel {
    std::string title;
    /// "GIFT_CARD" or "INSTAGRAM_SHOUTOUT".
    std::string shortCode;
    std::string stelId;
    /// The key of its claim page.
    std::string prizeId;
    /// The sweepstake that it belongs to.
    std::string gameId;
    JSON_FIELDS(title, shortCode, stelId, prizeId, gameId)
};

struct SpinResponseModel : BaseResponseModel {
    std::optional<SpinDataModel> data;
    std::optional<JackpotRewardsDataModel> jackpotData;
    JSON_FIELDS_AFTER(BaseResponseModel, data, jackpotData)
};

} // namespace game::AWSResponseModels
