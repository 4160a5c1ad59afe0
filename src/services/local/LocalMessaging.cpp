/*
 * Records calls in a journal and acts out the parts that the player would see. Named events and
 * campaign links both lead to ShowMessages, which picks configured messages that have not been
 * picked before, and ShowWhenFree then puts them up one at a time. Opened pushes go to the
 * listener given to Start, so its settings have to be stored before a push or a message can use
 * them.
 */
#include "services/local/LocalMessaging.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"
#include "services/local/messages/InAppMessageSheet.h"

namespace services::local {

namespace {

/// The key by which a link names an in-app message.
constexpr std::string_view CAMPAIGN_KEY = "ad_content=";

// Takes the record by value, as it adds the type before passing it on.
void Note(std::string_view type, engine::Json record)
{
    record["type"] = type;
    AppendToJournal("messaging", std::move(record));
}

} // namespace

void LocalMessaging::Start(int /*appId*/, const std::string& /*apiKey*/, Settings settings)
{
    m_settings = std::move(settings);
    Note("start", {{"appVersion", m_settings.appVersion}});
    if (!Config().openedPush.is_null())
        OpenPush(Config().openedPush);
}

void LocalMessaging::Identify(const std::string& userId)
{
    Note("identify", {{"userId", userId}});
}

void LocalMessaging::UserUpdate(const Texts& properties)
{
    Note("user", {{"properties", properties}});
}

void LocalMessaging::NamedEvent(const std::string& name, const Texts& payload)
{
    Note("event", {{"name", name}, {"payload", payload}});
    ShowMessages(&InAppMessage::event, name);
}

void LocalMessaging::CurrencyGiven(const std::string& currency, double amount)
{
    Note("currency_given", {{"currency", currency}, {"amount", amount}});
}

void LocalMessaging::Purchase(const std::string& item, const std::string& currency, std::int64_t cost, int quantity)
{
    Note("purchase", {{"item", item}, {"currency", currency}, {"cost", cost}, {"quantity", quantity}});
}

void LocalMessaging::RealPurchase(int quantity, const std::string& productId, double price, const std::string& currency,
                                  const std::string& rewardCurrency, std::int64_t rewardAmount)
{
    Note("real_purchase", {{"quantity", quantity},
                           {"productId", productId},
                           {"price", price},
                           {"currency", currency},
                           {"rewardCurrency", rewardCurrency},
                           {"rewardAmount", rewardAmount}});
}

engine::Json LocalMessaging::Resource(const std::string& id) const
{
    const auto resource = Config().resources.find(id);
    // An unknown id gives a default Json, which is null, and so differs from a resource that has
    // no attributes.
    return resource == Config().resources.end() ? engine::Json() : engine::Json(resource->second);
}

bool LocalMessaging::IsOwnDeepLink(const std::string& url) const
{
    return engine::Strings::Contains(url, CAMPAIGN_KEY);
}

void LocalMessaging::HandleDeepLink(const std::string& url)
{
    if (!IsOwnDeepLink(url))
        return;
    // From "ad_content=42&x=1" this leaves "42&x=1", and the cut at '&' gives the id "42". Without
    // an '&', find returns npos and substr keeps the whole rest.
    const std::string rest = url.substr(url.find(CAMPAIGN_KEY) + CAMPAIGN_KEY.size());
    ShowMessages(&InAppMessage::id, rest.substr(0, rest.find('&')));
}

void LocalMessaging::OpenPush(engine::Json payload)
{
    // In a later frame, as a push that starts the game comes before the listener.
    Later([this, payload = std::move(payload)] {
        // Without a listener the same payload is queued again, so it is tried anew until Start has
        // supplied one.
        m_settings.pushListener ? m_settings.pushListener->OnOpenedFromPushNotification(payload) : OpenPush(payload);
    });
}

// The member pointer lets events and links share one search. A message counts as shown once it is
// queued, so a repeated event cannot queue it twice while it waits. The set holds addresses, so
// the configured messages must stay where they are in memory.
void LocalMessaging::ShowMessages(std::string InAppMessage::* field, const std::string& value)
{
    for (const InAppMessage& message : Config().inAppMessages) {
        // The empty test comes first, as an empty value would match messages that leave the field
        // blank. The insert comes last, so that only a match is marked.
        if (!value.empty() && message.*field == value && m_shown.insert(&message).second)
            ShowWhenFree(message);
    }
}

// Looks for an open sheet in a later frame and queues itself again while there is one. Of two
// messages for the same event, the second thus waits until the first has closed. The message is
// held by reference throughout.
void LocalMessaging::ShowWhenFree(const InAppMessage& message)
{
    Later([this, &message] {
        if (engine::FindAll<InAppMessageSheet>().empty())
            engine::Instantiate<InAppMessageSheet>(engine::Scene::PersistentRoot(), message, m_settings);
        else
            ShowWhenFree(message);
    });
}

} // namespace services::local
