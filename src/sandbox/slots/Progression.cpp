#include "sandbox/slots/Progression.h"

#include "sandbox/designhome/Inventory.h"

namespace sandbox::slots {

namespace {

struct Rules {
    /// Three spins at any beginner's bet, so that the tutorial ends with a level-up.
    int firstLevelExp = 0;
    int baseExp = 0;
    int expPerLevel = 0;
    int baseCoins = 0;
    int coinsPerLevel = 0;
    int levelsPerDiamond = 1;
    int mysteryGiftEvery = 1;
    Json mysteryGift;
    /// A booster is free at every level that leaves its number over from the cycle.
    int boosterCycle = 1;
    std::map<std::string, int> freeBoosters;
    int boosterHours = 0;
    double diamondChance = 0;
    double entriesChance = 0;
    double furnitureChance = 0;
    double collectibleChance = 0;
    JSON_FIELDS(firstLevelExp, baseExp, expPerLevel, baseCoins, coinsPerLevel, levelsPerDiamond, mysteryGiftEvery,
                mysteryGift, boosterCycle, freeBoosters, boosterHours, diamondChance, entriesChance, furnitureChance,
                collectibleChance)
};

const Rules& RulesOf(World& world)
{
    return world.Content<Rules>("maths/progress.json");
}

/// Larger bets bring more, but far from in proportion.
std::int64_t ExperienceOf(std::int64_t bet)
{
    return 10 + static_cast<std::int64_t>(std::sqrt(bet) / 25);
}

void LevelUp(World& world, Player& player, Json& data)
{
    const Rules& rules = RulesOf(world);
    const int level = ++player.level;
    const int coins = rules.baseCoins + rules.coinsPerLevel * level;
    const int diamonds = 1 + level / rules.levelsPerDiamond;
    player.AddCoins(coins);
    player.AddDiamonds(diamonds);
    player.advertRewards["LEVEL_UP_DOUBLE"] = coins;
    data["levelUpRewards"] = {{"cur1", 0}, {"cur2", 0}, {"cur3", coins}, {"cur4", diamonds}};
    data["levelUpCoinsDoubleRV"] = true;

    if (level % rules.mysteryGiftEvery == 0)
        player.mysteryGifts.push_back(level);
    // A gift whose popup the game closed over is still unopened: offer it again with this level-up.
    data["mysteryBoxData"] = {{"show", !player.mysteryGifts.empty()}, {"config", rules.mysteryGift}};
    for (const auto& [booster, remainder] : rules.freeBoosters) {
        if (level % rules.boosterCycle == remainder) {
            player.ExtendBooster(booster, std::chrono::hours(rules.boosterHours), world.Now());
            data["levelUpFreeBoosters"][booster] = {{"level", level}, {"boostDurationHours", rules.boosterHours}};
        }
    }
}

} // namespace

std::int64_t ExperienceToComplete(World& world, int level)
{
    const Rules& rules = RulesOf(world);
    return level <= 1 ? rules.firstLevelExp : rules.baseExp + std::int64_t{rules.expPerLevel} * (level - 1);
}

void GainExperience(World& world, Player& player, std::int64_t bet, Json& data)
{
    player.exp += ExperienceOf(bet) * player.BoostFactor(Player::EXP, world.Now());
    if (player.exp < player.expNextLevel)
        return;
    player.exp -= player.expNextLevel;
    LevelUp(world, player, data);
    player.expNextLevel = ExperienceToComplete(world, player.level);
    // A reply has room for one level's rewards, so a spin completes no more than one.
    player.exp = std::min(player.exp, player.expNextLevel - 1);
}

int DrawEntries(World& world, std::int64_t bet)
{
    return world.Chance(RulesOf(world).entriesChance) ? static_cast<int>(ExperienceOf(bet) / 5) : 0;
}

void DrawDrops(World& world, Player& player, Json& data)
{
    const Rules& rules = RulesOf(world);
    if (world.Chance(rules.diamondChance)) {
        const int diamonds = player.BoostFactor(Player::DIAMOND, world.Now());
        player.AddDiamonds(diamonds);
        data["droppedDiamonds"] = diamonds;
    }
    const int boost = player.BoostFactor(Player::DROP, world.Now());
    if (world.Chance(rules.furnitureChance * boost))
        data["furniture"] = engine::json::Write(DropFurniture(world, player));
    else if (world.Chance(rules.collectibleChance * boost))
        data["collection"] = engine::json::Write(DropCollectible(world, player));
}

} // namespace sandbox::slots
