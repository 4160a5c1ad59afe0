/*
 * Answers a submitted room with a host's comment, up to three won pieces and the coins. Open fills
 * in the first screen and works out whether a second one is due. A tap then shows that second
 * screen once, and the next tap closes. Closing passes the coins on to the reward popup.
 */
#include "game/designhome/room/DesignHomeReward.h"

#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/player/rewards/RewardOverlay.h"

namespace game {

namespace {

// Indexed by the numeric value of FurnitureType, so the order here must follow the enumerators.
constexpr std::array<std::string_view, 5> STANDING_SET_COMMENTS{
    "A fresh, modern look! I love it! Simple, yet elegant! Here's for your troubles!",
    "Nothing like a classy look to make you feel like royalty! Here's a reward! Good day!",
    "Bravo! The Italians always know how to make it work! Bene, grazie! Ciao!",
    "Wow! Look at all these patterns! The ornaments are amazing! Here's your reward! Shokran!",
    "Posh! Trendy! Glamour! You've got a great sense of style! You deserve a big reward!",
};

// Relies on the enumerators' order: every type declared after Designer counts as seasonal.
bool IsSeasonalSet(int highestSame, FurnitureType type)
{
    return highestSame == FURNITURE_CLASS_COUNT && type > FurnitureType::Designer;
}

} // namespace

std::string_view DesignHomeReward::Comment(int furnitureCount, int highestSame, FurnitureType type)
{
    // Must come first, because a seasonal type is not meant to index the table of standing sets,
    // where at() throws past the fifth entry.
    if (IsSeasonalSet(highestSame, type))
        return "Amazing! You've completed this limited-edition set! You deserve something extra!";
    if (highestSame == FURNITURE_CLASS_COUNT)
        return STANDING_SET_COMMENTS.at(static_cast<std::size_t>(type));
    // Consistency is judged before quantity: 10 pieces with 7 alike get the "more consistent"
    // line, not the "almost completely furnished" one.
    if (highestSame > 9)
        return "Looking good! Almost there in terms of consistency too! Keep it up!";
    if (highestSame > 6)
        return "Ohhh, it's looking more consistent! Try collecting more of the same style next time!";
    if (furnitureCount == FURNITURE_CLASS_COUNT)
        return "Nice, a fully furnished room! Here's a reward.";
    if (furnitureCount > 9)
        return "The room's almost completely furnished! Keep up the good work!";
    if (furnitureCount > 6)
        return "It's starting to look furnished! Try adding more to it next time!";
    return "It's a bit lacking. Try putting more furniture next time!";
}

void DesignHomeReward::Open(std::uint64_t coinsReward, const std::vector<WonFurniture>& rewards, int furnitureCount,
                            int highestSame, FurnitureType type)
{
    m_secondScreen.SetActive(false);
    SetActive(true);
    m_comment.SetText(Comment(furnitureCount, highestSame, type));
    designHomeCoinReward = coinsReward;
    eventThemeComplete = IsSeasonalSet(highestSame, type);
    // A finished seasonal set earns the second screen even when no piece was won.
    m_hasSecondScreen = eventThemeComplete || !rewards.empty();
    for (std::size_t i = 0; i < m_furniture.size(); ++i) {
        // Slots without a reward are hidden, and rewards past the third are not shown.
        m_furniture.at(i).SetActive(i < rewards.size());
        if (i < rewards.size())
            m_furniture.at(i).SetSprite(DesignHomeManager::GetFurnitureIcon(rewards[i].type, rewards[i].index));
    }
}

void DesignHomeReward::OnTapAnywhere()
{
    // The exchange uses up the second screen, so the following tap closes.
    if (!std::exchange(m_hasSecondScreen, false))
        return Close();
    m_secondScreen.SetActive(true);
    // After a seasonal set the comment already on show is kept.
    if (!eventThemeComplete)
        m_comment.SetText(
            "In addition, here's some furniture for your next design project, looking forward to next time!");
}

void DesignHomeReward::Close()
{
    // Zeroing the coins as they are handed over keeps a repeated Close from opening the popup
    // twice.
    if (designHomeCoinReward > 0 && !DesignHomeTutorialOverlay::IsRunning())
        RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", std::exchange(designHomeCoinReward, 0));
    SetActive(false);
}

} // namespace game
