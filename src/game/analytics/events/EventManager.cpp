/*
 * Delivers finished events to the analytics services and holds the helpers the Record_ methods
 * rely on. An event comes in through Record or RecordEvent and is offered to three services in
 * turn, each with its own readiness check and its own form of the parameters: text, JSON or typed
 * values. A service that is not ready is passed over and the event is not kept for later. The
 * start balances are written to the preferences separately from this path.
 */
#include "game/analytics/events/EventManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/support/CrashlyticsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "services/AppEvents.h"
#include "services/Services.h"

namespace game {

void EventManager::RecordEvent(const GameEvent& gameEvent)
{
    const Params::Dictionary& parameters = gameEvent.Parameters().AsDictionary();
    if (SwrveManager::Instance()) {
        services::Messaging::Texts payload;
        for (const auto& [key, value] : parameters)
            payload[key] = Params::ToText(value);
        Messaging().NamedEvent(gameEvent.Name(), payload);
    }

    // The messaging service has received the dotted name; the other two get underscores, so
    // "zadarezidevu.slots.spin" becomes "zadarezidevu_slots_spin".
    const std::string flatName = engine::Strings::Replace(gameEvent.Name(), ".", "_");
    if (auto& facebook = services::Get<services::AppEvents>(); facebook.IsInitialized())
        facebook.LogAppEvent(flatName, ValueToSum(gameEvent), Params::ToJson(parameters));
    if (CrashlyticsManager::Instance()->IsInitialized())
        services::Get<services::Analytics>().LogEvent(flatName, ConvertEventParams(parameters));
}

// Keeps the order of the parameters and gives numbers a numeric type where it can. Signed integers
// are widened to 64 bits; other types, among them bool, unsigned integers and Decimal, go out as
// text.
std::vector<services::Analytics::Parameter> EventManager::ConvertEventParams(const Params::Dictionary& dictionary)
{
    std::vector<services::Analytics::Parameter> converted;
    for (const Params::Entry& entry : dictionary) {
        std::visit(
            [&]<class T>(const T& value) {
                // The floating-point test must come first, because std::is_signed_v is also true
                // for floating-point types.
                if constexpr (std::is_floating_point_v<T>)
                    converted.push_back({entry.key, double{value}});
                else if constexpr (std::is_signed_v<T>)
                    converted.push_back({entry.key, std::int64_t{value}});
                else
                    converted.push_back({entry.key, Params::ToText(entry.value)});
            },
            entry.value);
    }
    return converted;
}

// Each save overwrites the last, so there is one start balance per currency and not one per
// machine. The coin key carries no currency name, unlike the other two.
void EventManager::saveCoinsStartBalance()
{
    engine::Preferences::SetInt("startBalance", static_cast<int>(PlayerDataManager::Instance()->Coins()));
}

void EventManager::saveDiamondStartBalance()
{
    engine::Preferences::SetInt("diamondStartBalance", PlayerDataManager::Instance()->Diamonds());
}

void EventManager::saveEntriesStartBalance()
{
    engine::Preferences::SetInt("entriesStartBalance", PlayerDataManager::Instance()->DailyEntries());
}

void EventManager::Record(std::string name, const Params::Dictionary& parameters)
{
    GameEvent event(std::move(name));
    for (const auto& [key, value] : parameters)
        event.AddParam(key, value);
    RecordEvent(event);
}

// Compares the dotted name, before the dots are replaced. Events other than these three have no
// sum at all, which is different from a sum of 0.
std::optional<float> EventManager::ValueToSum(const GameEvent& gameEvent)
{
    if (gameEvent.Name() == "zadarezidevu.ad.click_interstitial")
        return 0.02F;
    if (gameEvent.Name() == "zadarezidevu.ad.click_rewarded_video")
        return 0.03F;
    if (gameEvent.Name() != EVENT_PLAYER_PURCHASE)
        return std::nullopt;
    const Params::Value price = gameEvent.Parameters().GetParam("price");
    return std::holds_alternative<Decimal>(price) ? static_cast<float>(std::get<Decimal>(price).value) : 0;
}

services::Messaging& EventManager::Messaging()
{
    return services::Get<services::Messaging>();
}

} // namespace game
