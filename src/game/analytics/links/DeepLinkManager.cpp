#include "game/analytics/links/DeepLinkManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/analytics/links/Link.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/competitions/broadcasts/BroadcastOverlay.h"
#include "game/competitions/leaderboards/LeaderboardsOverlay.h"
#include "game/designhome/collections/CollectionOverlay.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/dialogs/LanguageOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/framework/util/Extension.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/news/NewsFeedOverlay.h"
#include "game/lobby/news/PromoCodes.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/lobby/topbar/SideMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/store/IAPManager.h"
#include "game/player/store/ShopOverlay.h"
#include "game/player/vip/VIPShop.h"
#include "game/slots/spin/SlotsGameController.h"
#include "game/social/avatars/AvatarOverlay.h"
#include "game/social/hub/InboxOverlay.h"
#include "services/AppLinks.h"
#include "services/Configuration.h"
#include "services/Messaging.h"
#include "services/Services.h"
#include "services/SocialGraph.h"

namespace game {

namespace Strings = engine::Strings;
using services::Messaging;

namespace {

constexpr bool SILENT = true;

using Effect = std::function<void(const std::string& argument)>;

Effect Press(void (TopBarHUD::*button)(bool))
{
    return [button](const std::string&) { (TopBarHUD::Instance()->*button)(SILENT); };
}

Effect GoTo(void (MainMenuOverlay::*area)(bool, std::string), const char* tab)
{
    return [area, tab](const std::string&) { (MainMenuOverlay::Instance()->*area)(SILENT, tab); };
}

Effect StoreTab(const char* tab)
{
    return [tab](const std::string&) { ShopOverlay::Instance()->OpenTab(tab); };
}

Effect LogIn(const char* method)
{
    return [method](const std::string&) { CasinoServer::Instance()->Login(method); };
}

std::optional<std::int64_t> ChapterIn(const std::string& argument)
{
    return Strings::ToNumber<std::int64_t>(Strings::Trim(argument));
}

/// A chapter that is not one of the machines'; digits too many to read name none of them either.
bool IsOutsideChapters(const std::string& argument)
{
    if (const auto chapter = ChapterIn(argument))
        return *chapter < 1 || *chapter > Theme::Count();
    const std::string trimmed = Strings::Trim(argument);
    std::string_view digits = trimmed;
    if (digits.starts_with('-'))
        digits.remove_prefix(1);
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

void OpenMachine(const std::string& argument)
{
    MainMenuOverlay::Instance()->OnClickSlots(SILENT);
    if (const auto chapter = ChapterIn(argument))
        MachineSelectionOverlay::Instance()->Open(static_cast<int>(*chapter));
}

/// A pass lives on the device, so one bought through a link has to be started as the VIP tab starts it. One purchase at
/// a time: a second checkout would stand behind the first. The store's own guard goes with the store when a link closes
/// it, and holds its buttons while this one's reply is awaited.
void Purchase(const std::string& product)
{
    if (IAPManager::Instance()->IsPurchasing() || !ShopOverlay::Instance()->BeginPurchase())
        return;
    if (const std::optional<VIPType> tier = PlayerVipManager::TierOfProduct(product))
        return VIPShop::BuyPass(*tier);
    IAPManager::Instance()->Purchase(product);
}

void ClaimPromo(const std::string& code)
{
    using PromoCodes::Source;
    PromoCodes::Claim(code, TutorialOverlay::IsTutorialActive() ? Source::LinkInTutorial : Source::Link);
}

const std::map<std::string, Effect>& ActionTable()
{
    static const std::map<std::string, Effect> table{
        {"opennews", Press(&TopBarHUD::OnClickNews)},
        {"openmansion", Press(&TopBarHUD::OnClickDesignHome)},
        {"openshop", Press(&TopBarHUD::OnClickBuy)},
        {"opensettings", Press(&TopBarHUD::OnClickSettings)},
        {"opensocial", Press(&TopBarHUD::OnClickGifts)},
        {"opencollection", Press(&TopBarHUD::OnClickCollections)},
        {"openavatar", Press(&TopBarHUD::OnClickAvatar)},
        {"openvip", StoreTab("vip")},
        {"openbooster", StoreTab("booster")},
        {"openbriefcase", StoreTab("briefcase")},
        {"openslots", [](const std::string&) { MainMenuOverlay::Instance()->OnClickSlots(SILENT); }},
        {"openmachine", OpenMachine},
        {"opentournaments", GoTo(&MainMenuOverlay::OnClickTournament, "lobby")},
        {"openbroadcast", GoTo(&MainMenuOverlay::OnClickTournament, "broadcasts")},
        {"opencashprizes", GoTo(&MainMenuOverlay::OnClickSweepstakesLobby, "sweepstakes")},
        {"openrecentwinners", GoTo(&MainMenuOverlay::OnClickSweepstakesLobby, "recentwinners")},
        {"openhowtowincash", GoTo(&MainMenuOverlay::OnClickSweepstakesLobby, "howtowincash")},
        {"facebookconnect", LogIn("Facebook")},
        {"facebookconnect2", LogIn("Facebook")},
        {"googlelogin", LogIn("Google")},
        {"applelogin", LogIn("Apple")},
        {"setlanguage", engine::Localization::SetCurrentLanguage},
        {"purchase", Purchase},
        {"claimpromo", ClaimPromo},
        {"iosappstore",
         [](const std::string&) {
             engine::Device::OpenUrl(services::Config().appStoreUrl + "?action=viewContentsUserReviews");
         }},
        {"googleplaystore", [](const std::string&) { engine::Device::OpenUrl(services::Config().playStoreUrl); }},
    };
    return table;
}

/// The screens that the lobby's areas open over it, which would stay in front of where a link leads. Answers whether
/// any of them shows, or is still fading out.
bool CloseAreaScreens()
{
    using Lobby::CloseIfOpen;
    const std::array shown{CloseIfOpen<GuestOverlay>(),        CloseIfOpen<InboxOverlay>(),
                           CloseIfOpen<ShopOverlay>(),         CloseIfOpen<LanguageOverlay>(),
                           CloseIfOpen<LeaderboardsOverlay>(), CloseIfOpen<NewsFeedOverlay>(),
                           CloseIfOpen<SettingsOverlay>(),     CloseIfOpen<CollectionOverlay>(),
                           CloseIfOpen<AvatarOverlay>(),       CloseIfOpen<BroadcastOverlay>()};
    // The side menu's panel slides out and stays open, hidden; slid in, it would lie over the lobby that the link
    // opens.
    SideMenuOverlay* menu = SideMenuOverlay::isOpen ? SideMenuOverlay::IfOpen() : nullptr;
    if (menu)
        menu->Close();
    return menu || std::ranges::any_of(shown, std::identity());
}

/// A machine plays out the spin under way, and waits for the screens of its result, such as a level-up or a prize's
/// question, to be answered. Led out before the spin's reply, the spin would be dropped with its bet taken on screen;
/// before the rest of its result, a level-up would never show, and with it the offers that only it makes; led out of
/// those screens, they would stay in front of the lobby, and a level-up's reward that the machine's own balance already
/// holds would be counted again when it is collected there. Between the spins of auto-spin and free spins the machine
/// is done spinning, so a link waits for one spin at most.
bool IsMachineWaitingForItsResult()
{
    const SlotsGameController* machine = SlotsGameController::Instance();
    return machine && machine->IsActive() && (!machine->DoneSpinning() || machine->IsInBonusOverlay());
}

/// The words that press the main lobby's buttons for its areas, which close the other lobbies but not a machine or the
/// room. From there those lead home first, also where the caller asked to stay: the machine would go on under the
/// lobby.
bool OpensAnArea(const std::string& action)
{
    return Extension::Contains(std::array{"openslots", "openmachine", "opentournaments", "openbroadcast",
                                          "opencashprizes", "openrecentwinners", "openhowtowincash"},
                               action);
}

/// The bet picker stands over the theme lobby, and would stay in front of the lobby or the room that these words open
/// where the caller asks to stay, with its machine to be entered from there.
bool LeavesThePicker(const std::string& action)
{
    return OpensAnArea(action) || action == "openmansion";
}

bool GoesHome(const std::string& action, bool returnToHome)
{
    if (TutorialOverlay::IsTutorialActive())
        return false;
    const GameMode mode = Profile::GetGameMode();
    return returnToHome || (OpensAnArea(action) && (mode == GameMode::Slots || mode == GameMode::DesignHome));
}

/// Nothing else reaches the system's opener, which would launch any scheme or local file.
bool IsAddress(const std::string& action)
{
    return action.starts_with("http://") || action.starts_with("https://") || action.starts_with("zadarezidevu://");
}

} // namespace

void DeepLinkManager::ProcessAction(std::string action, std::string arg1, bool returnToHome)
{
    action = Strings::Trim(action);
    if (!IsAddress(action)) {
        action = Strings::ToLower(action);
        if (!ActionTable().contains(action) || (action == "openmachine" && IsOutsideChapters(arg1)))
            return;
    }
    m_waiting.push_back({std::move(action), std::move(arg1), returnToHome});
    Update();
}

void DeepLinkManager::Update()
{
    // One at a time: each may raise a curtain that the next has to wait for.
    if (const auto next = std::ranges::find_if(m_waiting, CanRun); next != m_waiting.end()) {
        // They fade out first: a screen that is fading out cannot be opened again, and the link may lead to it.
        if (GoesHome(next->action, next->returnToHome) && CloseAreaScreens())
            return;
        const Request request = std::move(*next);
        m_waiting.erase(next);
        Run(request);
    }
}

bool DeepLinkManager::CanRun(const Request& request)
{
    if (!MainMenuOverlay::Exist() || LoadingOverlay::IfOpen() || CasinoServer::IsLoggingIn())
        return false;
    if (TutorialOverlay::IsTutorialActive())
        return request.action == "claimpromo";
    // The room's tutorial lies over everything and takes only the taps it points to: a screen opened under it could
    // not be closed, and a link that led out of the room would leave the tutorial to start again from its beginning.
    if (const auto* roomTutorial = DesignHomeTutorialOverlay::IfOpen(); roomTutorial && roomTutorial->IsOnTutorial())
        return false;
    // Also a link that stays in the machine, whose buttons wait for the spin too: the result sets the balances that the
    // spin's reply brought, and what a reward or a purchase adds meanwhile would go from the counters.
    return !IsMachineWaitingForItsResult();
}

void DeepLinkManager::Run(const Request& request)
{
    const bool goesHome = GoesHome(request.action, request.returnToHome);
    if (goesHome) {
        LoadingOverlay::Instance()->Play(true, GameMode::Standby);
        TopBarHUD::Instance()->ReturnToMainLobby(SILENT);
    } else if (LeavesThePicker(request.action)) {
        Lobby::CloseIfOpen<MachineSelectionOverlay>();
    }
    if (IsAddress(request.action))
        engine::Device::OpenUrl(request.action);
    else
        ActionTable().at(request.action)(request.arg1);
    // A log-in has taken the curtain over, and closes it itself.
    if (goesHome && !CasinoServer::IsLoggingIn())
        Lobby::CloseIfOpen<LoadingOverlay>();
}

void DeepLinkManager::FetchLinks()
{
    auto& links = services::Get<services::AppLinks>();
    links.FetchDeferredAppLink(Guard([this](const std::string& url) { DeferredDeepLinkCallback(url); }));
    InitGetSocialReferralCallback();
    links.GetAppLink(Guard([this](const std::string& url) { FBDeepLinkCallback(url); }));
}

void DeepLinkManager::FBDeepLinkCallback(const std::string& url)
{
    if (url.empty() || Strings::Contains(lastFBDeepLinkUrl, url))
        return;
    lastFBDeepLinkUrl = url;
    if (services::Get<Messaging>().IsOwnDeepLink(url))
        services::Get<Messaging>().HandleDeepLink(url);
    else if (const auto link = Link::Parse(url))
        ProcessAction(link->Value("action"), link->Value("arg1"), true);
}

void DeepLinkManager::DeferredDeepLinkCallback(const std::string& url) const
{
    if (!url.empty())
        services::Get<Messaging>().HandleDeferredDeepLink(url);
}

void DeepLinkManager::InitGetSocialReferralCallback()
{
    services::Get<services::SocialGraph>().SetReferralListener(
        Guard([this](const services::ReferralData& referral) { OnReferral(referral); }));
}

void DeepLinkManager::OnReferral(const services::ReferralData& referral)
{
    const auto parameter = [&](const std::string& name) {
        return referral.linkParams.contains(name) ? referral.linkParams.at(name) : "";
    };
    if (referral.isFirstMatch) {
        const std::string campaign = Strings::Replace(parameter("$campaign_name"), ".", "_");
        const std::string creative = Strings::Replace(parameter("$link_name"), ".", "_");
        services::Get<Messaging>().UserUpdate({{"swrve.referrer_id", campaign + "." + creative},
                                               {"attribution.campaign", campaign},
                                               {"attribution.creative", creative},
                                               {"attribution.network", services::SocialGraph::NAME},
                                               {"attribution.site", referral.referrerChannelId}});
        HasAttributionData = true;
    }

    const std::string token = parameter("$token");
    if (!token.empty() && !parameter("action").empty() && !Strings::Contains(lastGSDeepLinkToken, token)) {
        lastGSDeepLinkToken = token;
        ProcessAction(parameter("action"), parameter("arg1"), true);
    }
    if (!parameter("theme").empty())
        ReferralTheme = Theme::FromString(parameter("theme"));
}

void DeepLinkManager::ProcessButton(const Link& link)
{
    const bool stays = Strings::EqualsIgnoringCase(Strings::Trim(link.Value("returnToHome")), "false");
    ProcessAction(link.Value("action"), link.Value("arg1"), !stays);
}

void DeepLinkManager::ProcessPushPayload(const engine::Json& payload)
{
    using engine::json::ValueOr;
    ProcessAction(ValueOr<std::string>(payload, "action", ""), ValueOr<std::string>(payload, "arg1", ""), true);
}

} // namespace game
