/*
 * Asks for the install's attribution on waking and turns the reply into user properties for the
 * messaging service. The flag shared with DeepLinkManager is read when the reply arrives, so a
 * referral that came in between still wins.
 */
#include "game/analytics/links/KochavaManager.h"

#include "engine/core/Strings.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "services/AppLinks.h"
#include "services/Messaging.h"
#include "services/Services.h"

namespace game {

void KochavaManager::Awake()
{
    services::Get<services::Attribution>().RequestAttribution(AttributionCallback);
}

void KochavaManager::AttributionCallback(const std::string& data)
{
    const engine::Json record = engine::json::Parse(data);
    if (DeepLinkManager::HasAttributionData || !record.is_object() || !record.contains("attribution"))
        return;

    services::Messaging::Texts properties;
    const auto read = [&](const char* key) { return engine::json::ValueOr<std::string>(record, key, ""); };
    const std::array required{"attribution.tracker", "attribution.network", "attribution.campaign"};
    // With one of the three filled, the install is not organic and the empty ones go out as empty
    // text.
    const bool isOrganic = std::ranges::all_of(required, [&](const char* key) { return read(key).empty(); });
    for (const char* key : required)
        properties[key] = isOrganic ? "organic" : read(key);
    for (const char* key : {"attribution.creative", "attribution.site"}) {
        if (!read(key).empty())
            properties[key] = read(key);
    }
    // Dots within a part become underscores, so one dot separates the two: "a.b" and "c" give
    // "a_b.c".
    const auto part = [&](const char* key) { return engine::Strings::Replace(properties[key], ".", "_"); };
    properties["swrve.referrer_id"] = fmt::format("{0}.{1}", part("attribution.network"), part("attribution.campaign"));
    services::Get<services::Messaging>().UserUpdate(properties);
}

} // namespace game
