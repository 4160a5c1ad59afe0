/*
 * Checks the inbox's merging of posts, gifts and prizes, and the filing of avatars, on values
 * built in memory. Small builders make posts and prizes of a given age, and the merged list is
 * written as one line of text so that order and claim state are compared together. The avatar test
 * fills a catalogue directly and counts what lands in each group.
 */
#include "game/social/hub/InboxContents.h"

#include "game/social/avatars/AvatarManager.h"

#include <gmock/gmock.h>

namespace game {

using testing::ElementsAre;

namespace {

// A fixed present makes the ages exact, so that the age limit can be tested to the hour.
constexpr engine::UtcTime NOW{std::chrono::days(20'000)};

services::SocialActivity Post(const std::string& id, std::chrono::hours age,
                              std::optional<std::string> action = GIFT_ACTION)
{
    // Posts carry their time in seconds but prizes in milliseconds, hence the division. A mix-up
    // would spoil the order of the merged list.
    services::SocialActivity activity{.id = id, .createdAt = engine::Time::ToUnixMilliseconds(NOW - age) / 1000};
    if (action)
        activity.button = {"Claim Now!", {"custom", {{"action", *action}}}};
    return activity;
}

// A date of 0 stands for something that has not happened, so by default a prize is neither claimed
// nor requested.
PrizeDataModel Won(const std::string& id, std::chrono::hours age, std::int64_t claimed = 0, std::int64_t requested = 0)
{
    return {.prizeDate = engine::Time::ToUnixMilliseconds(NOW - age),
            .prizeId = id,
            .claimedDate = claimed,
            .claimRequestDate = requested};
}

/// The ids in order, with a "!" after those that count as unclaimed.
std::string Describe(const InboxContents& contents)
{
    std::vector<std::string> rows;
    for (const InboxEntry& entry : contents.Merge(NOW)) {
        const auto* prize = std::get_if<PrizeDataModel>(&entry.item);
        rows.push_back((prize ? prize->prizeId : std::get<0>(entry.item).id) + (entry.IsUnclaimed() ? "!" : ""));
    }
    return fmt::format("{}", fmt::join(rows, " "));
}

} // namespace

TEST(InboxContents, MergesNewestFirstAndCountsWhatCanStillBeClaimed)
{
    // Both gifts carry the same id and point to the post "a" by activityId; they differ only in
    // their state.
    const ReceivedGiftDataModel open{.id = "g", .activityId = "a", .claimStatus = "pending"};
    const ReceivedGiftDataModel claimed{.id = "g", .activityId = "a", .claimStatus = "claimed"};
    // A post is kept for 720 hours and dropped at 721, but a prize of 2000 hours stays. A post
    // counts as unclaimed only if its button has the gift action and a pending gift points to it;
    // a claimed gift listed first outweighs a pending one. At equal ages posts precede prizes, and
    // each source keeps its order: "b a! q p!".
    const std::vector<std::pair<InboxContents, std::string>> cases{
        {{{Post("a", 720h)}, {open}}, "a!"},
        {{{Post("a", 721h)}, {open}}, ""},
        {{{Post("a", 1h)}, {claimed, open}}, "a"},
        {{{Post("b", 1h)}, {open}}, "b"},
        {{{Post("a", 1h)}, {{.activityId = "a"}}}, "a"},
        {{{Post("a", 1h, std::nullopt)}, {open}}, "a"},
        {{{Post("a", 1h, "wave")}, {open}}, "a"},
        {{.prizes = {.unclaimedPrizeList = {Won("new", 2000h)},
                     .claimedPrizeList = {Won("done", 3h, 1)},
                     .claimRequestedPrizeList = {Won("pending", 2h, 0, 1)}}},
         "pending! done new!"},
        {{{Post("b", 5h), Post("a", 5h), Post("c", 1h)},
          {open},
          {.unclaimedPrizeList = {Won("p", 5h)}, .claimedPrizeList = {Won("q", 5h, 1)}}},
         "c b a! q p!"},
    };
    for (const auto& [contents, expected] : cases)
        EXPECT_EQ(Describe(contents), expected);
}

TEST(AvatarCatalogue, FilesFlagsByInitialAndKeepsTheFirstOfATitle)
{
    AvatarManager catalogue;
    for (const std::string name : {"brazil", "Belgium", "Kenya", "Qatar", "Zambia", "9 Isles", "", "Belgium"})
        catalogue.File({.category = "avatar_flag", .title = name, .description = name});
    catalogue.File({.category = "avatar_cute", .title = "Kenya"});
    catalogue.File({.category = "hats", .title = "Fez"});

    std::vector<std::size_t> sizes;
    std::ranges::transform(catalogue.m_flagPages, std::back_inserter(sizes), &AvatarGroup::size);
    // The initial decides the group whatever its case, so "brazil" and "Belgium" share the first.
    // The second "Belgium" is dropped, or that group would hold three. Titles that begin with no
    // letter go to the last group with "Zambia". The cute "Kenya" stays, since titles are compared
    // within their own category.
    EXPECT_THAT(sizes, ElementsAre(2, 1, 0, 1, 3));
    EXPECT_EQ(catalogue.m_cuteItem.size(), 1);
    EXPECT_TRUE(catalogue.m_faceItem.empty());
}

} // namespace game
