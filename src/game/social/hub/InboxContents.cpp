/*
 * Merges social activities and prizes into one list, newest first, and tells which entries are
 * still unclaimed. An activity counts as a gift only through the record that Merge attaches to it.
 */
#include "game/social/hub/InboxContents.h"

#include "game/framework/util/Dates.h"

namespace game {

bool IsGiftActivity(const services::SocialActivity& activity)
{
    if (!activity.button)
        return false;
    const auto& data = activity.button->action.data;
    // The key is checked first because at() throws when it is missing.
    return data.contains("action") && data.at("action") == GIFT_ACTION;
}

bool InboxEntry::IsUnclaimed() const
{
    const auto* prize = std::get_if<PrizeDataModel>(&item);
    return prize ? !prize->IsClaimed() : gift && !gift->IsClaimed();
}

std::vector<InboxEntry> InboxContents::Merge(engine::UtcTime now) const
{
    constexpr std::chrono::days MAX_AGE{30};

    std::vector<InboxEntry> entries;
    for (const services::SocialActivity& activity : activities) {
        InboxEntry entry{Dates::FromSeconds(activity.createdAt), activity};
        // The limit holds for activities, not prizes; one exactly 30 days old stays.
        if (now - entry.date > MAX_AGE)
            continue;
        const auto record = std::ranges::find(gifts, activity.id, &ReceivedGiftDataModel::activityId);
        // Without a matching record that has an id, the entry carries no gift and so is never
        // unclaimed.
        if (IsGiftActivity(activity) && record != gifts.end() && !record->id.empty())
            entry.gift = *record;
        entries.push_back(std::move(entry));
    }
    for (const auto* list : {&prizes.claimedPrizeList, &prizes.unclaimedPrizeList, &prizes.claimRequestedPrizeList}) {
        for (const PrizeDataModel& prize : *list)
            entries.push_back({Dates::FromMilliseconds(prize.prizeDate), prize});
    }
    // Being stable, the sort keeps activities before prizes of the same date.
    std::ranges::stable_sort(entries, std::greater(), &InboxEntry::date);
    return entries;
}

} // namespace game
