/*
 * Keeps a VIP pass in the device's preferences and works out from its end whether it still runs.
 * ActivateVIP writes the pass and at once shows and pays its first reward, while CheckForVIP reads
 * it back, matches it to the player and lights or dims the top bar. The member vipExpiry is the
 * source for both, since the time left is counted from it. The preference "isDailyReward" links
 * the check and the reward: one marks it due, the other marks it shown.
 */
#include "game/player/vip/PlayerVipManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/backend/api/Api.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/boosters/BoosterManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/store/IAPManager.h"
#include "game/player/vip/PromptVIPOverlay.h"
#include "services/Configuration.h"

namespace game {

namespace Preferences = engine::Preferences;

namespace {

constexpr std::array TIERS{VIPType::BRONZE, VIPType::SILVER, VIPType::GOLD};

/// The values of the preference "isDailyReward".
enum RewardState { NO_REWARD, REWARD_DUE, REWARD_SHOWN };

/// Who bought the pass that the device keeps: whoever plays next on it has not.
constexpr const char* PASS_OWNER = "VIPplayerId";

/// A pass kept before its owner was belongs to whoever plays.
bool IsMyPass()
{
    return Preferences::GetString(PASS_OWNER, Api::PlayerId()) == Api::PlayerId();
}

} // namespace

std::string ToString(VIPType type)
{
    // The order must follow VIPType. The words are also kept as "VIPtype" and, in lower case, form
    // the product ids, so changing one breaks kept passes and purchases.
    return std::array{"BRONZE", "SILVER", "GOLD"}.at(static_cast<std::size_t>(type));
}

std::string InTierColor(VIPType type, std::string_view text)
{
    constexpr std::array TAGS{"<color=#f1a63fff>", "<color=#ccccffff>", "<color=#fce80a>"};
    return fmt::format("{}{}</color>", TAGS.at(static_cast<std::size_t>(type)), text);
}

std::string PlayerVipManager::ProductOf(VIPType type)
{
    return fmt::format("{}.vip.{}", services::Config().appId, engine::Strings::ToLower(ToString(type)));
}

std::optional<VIPType> PlayerVipManager::TierOfProduct(std::string_view productId)
{
    // Builds each tier's id and compares it whole, so a product that is no pass gives nullopt.
    const auto* tier = std::ranges::find(TIERS, productId, ProductOf);
    return tier == TIERS.end() ? std::nullopt : std::optional(*tier);
}

std::uint64_t PlayerVipManager::TierCoins(VIPType type) const
{
    const IAPManager* catalogue = IAPManager::Instance();
    const IAPManager::IAPDataModel* pass = catalogue ? catalogue->GetProductFromId(ProductOf(type)) : nullptr;
    // The check for more than 0 comes before the cast, as a negative number would turn into a huge
    // unsigned one.
    return pass && pass->content.data.chips > 0 ? static_cast<std::uint64_t>(pass->content.data.chips)
                                                : dailyCoinReward;
}

void PlayerVipManager::ActivateVIP(VIPType p_vipType, int p_days)
{
    // The end is counted from now, so time left on an earlier pass is not added. Seven days also
    // give 168 booster hours.
    vipExpiry = engine::Time::UtcNow() + std::chrono::days(p_days);
    const double hours = p_days * 24.0;
    if (p_vipType == VIPType::GOLD)
        BoosterManager::Instance()->GoldVipPurchase(hours);
    else
        BoosterManager::AddExpBoosterHours(hours);
    if (p_vipType == VIPType::SILVER)
        BoosterManager::AddDropBoosterHours(hours);

    Preferences::SetInt("VIPshopTier", PlayerDataManager::Instance()->ShopTier());
    Preferences::SetString("VIPtype", ToString(p_vipType));
    // Kept as the wall clock reads it, and counted in real time, so that a change of summer time moves no end.
    Preferences::SetString("VIPexpiration",
                           engine::Time::Format(engine::Time::ToLocal(vipExpiry), "%Y-%m-%d %H:%M:%S"));
    Preferences::SetInt("isDailyReward", REWARD_DUE);
    Preferences::SetInt("isVIP", 1);
    Preferences::SetString(PASS_OWNER, Api::PlayerId());

    // DailyVIPReward reads the tier and the end, so both must be set before it. Saving comes last,
    // so that REWARD_SHOWN is saved too.
    vipType = p_vipType;
    isVIP = true;
    DailyVIPReward();
    TopBarHUD::Instance()->ActivateVIPButton();
    Preferences::Save();
}

void PlayerVipManager::DailyVIPReward()
{
    Preferences::SetInt("isDailyReward", REWARD_SHOWN);
    // Counts the days begun: with 5.5 days left, 7 - 5.5 = 1.5 rounds up to day 2. Right at the
    // start the result can be 0, which is raised to day 1.
    const int day = static_cast<int>(std::ceil(PASS_DAYS - vipTime() / 24h));
    // The coins go in without the multiplier, because the overlay applies it; DailyCoins here
    // would multiply twice.
    PromptVIPOverlay::Instance()->Open("Welcome Back!", vipType, TierCoins(vipType), std::max(day, 1),
                                       Guard([this] { OpenBriefcaseReward(); }));
}

void PlayerVipManager::CheckForVIP()
{
    // Another player's pass stays as it is, for when they play here again.
    const bool isMine = IsMyPass();
    // The text holds local wall-clock time, so its digits are read without a zone and then taken
    // as local. A missing or unreadable date, or another player's pass, leaves the default time,
    // which counts as ended.
    const auto stored = engine::Time::Parse(Preferences::GetString("VIPexpiration"), engine::Time::Zone::Ignore);
    vipExpiry =
        stored && isMine ? engine::Time::FromLocal(engine::LocalTime(stored->time_since_epoch())) : engine::UtcTime();
    isVIP = vipTime() > 0s;
    if (!isVIP) {
        if (isMine && Preferences::GetInt("isVIP") > 0) {
            // Clearing "isVIP" makes the end be noticed once; the next check no longer finds it
            // above 0.
            isShowExpire = true;
            Preferences::SetInt("isVIP", 0);
            Preferences::SetInt("VipMultiplier", 1);
        }
        return TopBarHUD::Instance()->InactiveVIPButton();
    }

    multiplier = Preferences::GetInt("VipMultiplier", 1);
    // Marking the reward due makes this true for one check; a later one finds it false until the
    // preference is set back to NO_REWARD.
    hasVIPReward = Preferences::GetInt("isDailyReward") <= NO_REWARD;
    if (hasVIPReward)
        Preferences::SetInt("isDailyReward", REWARD_DUE);
    // A name that matches no tier leaves vipType as it was.
    for (const VIPType tier : TIERS) {
        if (ToString(tier) == Preferences::GetString("VIPtype"))
            vipType = tier;
    }
    TopBarHUD::Instance()->ActivateVIPButton();
}

} // namespace game
