/*
 * Connects the game's help buttons to the help desk. Awake initializes the service from the
 * configuration, and each button then opens a help centre or a form with a request from
 * MakeRequest. That request joins a subject with tags and custom fields gathered at the moment of
 * the click, so a ticket shows the player's current balance, level and device state. Blank values
 * are replaced on the way by WithoutBlanks.
 */
#include "game/analytics/support/ZendeskManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/player/data/PlayerDataManager.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

namespace Device = engine::Device;
using services::HelpDesk;

namespace {

constexpr auto USER_FIELD_PLAYERID = "playerid";
constexpr auto USER_FIELD_FACEBOOKID = "facebookid";
constexpr auto USER_FIELD_NAME = "name";

// The ids are above 4294967295, the largest 32-bit value, so the underlying type must have 64
// bits. The enum is unscoped so that its members convert to the map's integer keys without a cast.
enum CustomField : std::int64_t {
    CUSTOM_FIELD_ID_OS = 360029656211,
    CUSTOM_FIELD_ID_DEVICE_NAME = 360029656231,
    CUSTOM_FIELD_ID_DEVICE_MODEL = 360029587292,
    CUSTOM_FIELD_ID_DEVICE_TYPE = 360029656531,
    CUSTOM_FIELD_ID_DEVICE_ID = 360029656551,
    CUSTOM_FIELD_ID_ADVERTISER_ID = 360029587592,
    CUSTOM_FIELD_ID_BATTERY_STATUS = 360029656571,
    CUSTOM_FIELD_ID_BATTERY_LEVEL = 360029587452,
    CUSTOM_FIELD_ID_PROCESSOR_TYPE = 360029656611,
    CUSTOM_FIELD_ID_SYSTEM_MEMORY = 360029656591,
    CUSTOM_FIELD_ID_PLAYER_COINS = 360029656631,
    CUSTOM_FIELD_ID_PLAYER_DIAMONDS = 360029587472,
    CUSTOM_FIELD_ID_PLAYER_LEVEL = 360029587492,
    CUSTOM_FIELD_ID_PLAYER_LINKEDFACEBOOKID = 360029587512,
    CUSTOM_FIELD_ID_PLAYER_NAME = 360029587532,
    CUSTOM_FIELD_ID_PLAYER_PURCHASECOUNT = 360029587552,
    CUSTOM_FIELD_ID_PLAYER_PLAYERID = 360029656671,
    CUSTOM_FIELD_ID_CONNECTION_TYPE = 360029656691,
};

// Takes the map by value and edits that copy in place. Only an empty string counts as blank: a
// balance of 0 arrives as "0" and stays so. Callers name Key themselves, because it cannot be
// deduced from a braced list.
template <class Key>
std::map<Key, std::string> WithoutBlanks(std::map<Key, std::string> fields)
{
    for (auto& [key, value] : fields)
        value = value.empty() ? "N/A" : value;
    return fields;
}

} // namespace

// The identity is anonymous, so what this class tells the help desk about the player travels in
// the custom fields of each request.
void ZendeskManager::Awake()
{
    const services::Configuration& settings = services::Config();
    services::Get<HelpDesk>().Initialize(settings.zendeskUrl, settings.zendeskAppId, settings.zendeskClientId);
    services::Get<HelpDesk>().SetAnonymousIdentity();
}

void ZendeskManager::OnClickHelp() const
{
    services::Get<HelpDesk>().ShowHelpCenter(ReturnSectionIdsForHelpCenter(), MakeRequest("Stellon Slots [Help]"));
}

void ZendeskManager::OnClickTermsAndPrivacy() const
{
    services::Get<HelpDesk>().ShowHelpCenter(ReturnSectionIdsForLegal(),
                                             MakeRequest("Stellon Slots [Terms + Privacy]"));
}

void ZendeskManager::OnClickFeedback() const
{
    services::Get<HelpDesk>().ShowRequestForm(MakeRequest("Stellon Slots [Feedback]"));
}

void ZendeskManager::OnZendeskCallback(const std::string& results) const
{
    services::Get<HelpDesk>().HandleCallback(results);
}

// The braces fill the request in order: subject, tags, custom fields.
HelpDesk::Request ZendeskManager::MakeRequest(std::string subject) const
{
    return {std::move(subject), ReturnTagsForTicket(), ReturnCustomFieldsForTicket()};
}

std::vector<std::string> ZendeskManager::ReturnTagsForTicket() const
{
    std::vector<std::string> tags;
    // Lower case lets the searches below match however the platform spells its name.
    const std::string system = engine::Strings::ToLower(Device::OperatingSystem());
    if (engine::Strings::Contains(system, "android"))
        tags.emplace_back("Android");
    else if (engine::Strings::Contains(system, "ios"))
        tags.emplace_back("iOS");
    tags.push_back(fmt::format("v{0}", Device::AppVersion()));
    return tags;
}

// Reads the player through PlayerDataManager without a null check, so that manager must exist
// before a request is built.
std::map<std::int64_t, std::string> ZendeskManager::ReturnCustomFieldsForTicket() const
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    const Device::Hardware hardware = Device::DescribeHardware();
    // Numbers become text here because the map holds strings only. An unknown battery level
    // becomes an empty string and so ends as "N/A", while a known level of 0 is still sent as a
    // number.
    return WithoutBlanks<std::int64_t>({
        {CUSTOM_FIELD_ID_OS, Device::OperatingSystem()},
        {CUSTOM_FIELD_ID_DEVICE_NAME, hardware.name},
        {CUSTOM_FIELD_ID_DEVICE_MODEL, Device::Model()},
        {CUSTOM_FIELD_ID_DEVICE_TYPE, hardware.type},
        {CUSTOM_FIELD_ID_BATTERY_STATUS, hardware.batteryStatus},
        {CUSTOM_FIELD_ID_BATTERY_LEVEL, hardware.batteryLevel ? fmt::to_string(*hardware.batteryLevel) : ""},
        {CUSTOM_FIELD_ID_PROCESSOR_TYPE, hardware.processor},
        {CUSTOM_FIELD_ID_SYSTEM_MEMORY, std::to_string(hardware.memoryMegabytes)},
        {CUSTOM_FIELD_ID_CONNECTION_TYPE,
         Device::IsNetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable"},
        {CUSTOM_FIELD_ID_PLAYER_PLAYERID, engine::Preferences::GetString("playerId")},
        {CUSTOM_FIELD_ID_DEVICE_ID, player->DeviceId()},
        {CUSTOM_FIELD_ID_ADVERTISER_ID, player->AdvertisingId()},
        {CUSTOM_FIELD_ID_PLAYER_COINS, std::to_string(player->Coins())},
        {CUSTOM_FIELD_ID_PLAYER_DIAMONDS, std::to_string(player->Diamonds())},
        {CUSTOM_FIELD_ID_PLAYER_LEVEL, std::to_string(player->Level())},
        {CUSTOM_FIELD_ID_PLAYER_LINKEDFACEBOOKID, player->LinkedFacebookID()},
        {CUSTOM_FIELD_ID_PLAYER_NAME, player->PlayerName()},
        {CUSTOM_FIELD_ID_PLAYER_PURCHASECOUNT, std::to_string(player->PurchaseCount())},
    });
}

// Follows the same rule for blanks as the ticket's fields, but is keyed by name instead of by
// numeric id.
std::map<std::string, std::string> ZendeskManager::ReturnUserFields() const
{
    return WithoutBlanks<std::string>({{USER_FIELD_PLAYERID, engine::Preferences::GetString("playerId")},
                                       {USER_FIELD_FACEBOOKID, PlayerDataManager::Instance()->LinkedFacebookID()},
                                       {USER_FIELD_NAME, PlayerDataManager::Instance()->PlayerName()}});
}

} // namespace game
