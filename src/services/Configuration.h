#pragma once

#include "engine/core/Json.h"

namespace services {

/// A message that the messaging stand-in shows once in a run: after its event, or for a link that names its id.
struct InAppMessage {
    struct Button {
        std::string text;
        std::string action;
        JSON_FIELDS(text, action)
    };

    std::string id;
    std::string event;
    std::string title;
    std::string text;
    std::vector<Button> buttons;
    JSON_FIELDS(id, event, title, text, buttons)
};

/// The settings of a deployment. docs/configuration.md describes every key. Some are secret: never log them.
struct Configuration {
    /// "android", "ios" or "other".
    std::string platform = "android";
    /// PEM. When given, it is trusted in place of the system's authorities.
    std::string trustedCertificate;
    std::string region = "us-west-2";
    std::string cognitoIdentityPoolId;
    /// The pool's host, when it is not the region's own.
    std::string cognitoIdentityEndpoint;
    /// Each a host followed by the stage's path.
    std::string apiGatewayEndpoint;
    std::string geolocationGatewayEndpoint;
    /// Addresses that end in "/".
    std::string slotsDataStorageEndpoint;
    std::string assetBundleStorageEndpoint;
    std::string webUIEndpoint;

    std::string tarnelHost;
    /// The 16 characters that the client shares with the Tarnel backend.
    std::string tarnelLoginKey;
    /// Where the pictures of the jackpot banner lie, with its scheme.
    std::string jackpotAvatarHost;

    /// Where the stand-ins for sign-in, the store and adverts find the sandbox.
    std::string standInHost;
    std::string facebookAppId;
    std::string facebookGiftObject;
    std::string webClientId;
    /// The values of the remote-settings service.
    std::map<std::string, engine::Json> remoteSettings;

    /// The application's package identifier, with which its store products begin.
    std::string appId = "com.zadarezidevu.slots";
    std::string adsSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    int swrveAppId = 0;
    std::string swrveApiKey;
    /// The messaging service's remote resources: attributes by resource id.
    std::map<std::string, std::map<std::string, engine::Json>> resources;

    /// What the stand-ins deliver at the start.
    std::vector<InAppMessage> inAppMessages;
    engine::Json openedPush;
    std::string appLink;
    std::string deferredAppLink;
    engine::Json referral;
    engine::Json attribution;

    /// The game's pages in the two stores.
    std::string playStoreUrl = "https://play.example/stellon-slots";
    std::string appStoreUrl = "https://apps.example/stellon-slots";
    std::string feedbackEmail = "feedback@stellon-slots.example";

    std::string zendeskUrl;
    std::string zendeskAppId;
    std::string zendeskClientId;

    std::string socialGraphHost;
    /// Goes into the token that vouches for a player's identity on the social graph.
    std::string socialTokenSecret;
    std::string liveVideoAppId;
    std::string shareHost;
    std::string facebookAppLink;
    std::string facebookInviteObjectId;

    // clang-format off
    JSON_FIELDS(platform, trustedCertificate,
                region, cognitoIdentityPoolId, cognitoIdentityEndpoint, apiGatewayEndpoint, geolocationGatewayEndpoint,
                slotsDataStorageEndpoint, assetBundleStorageEndpoint, webUIEndpoint, tarnelHost, tarnelLoginKey,
                jackpotAvatarHost,
                standInHost, facebookAppId, facebookGiftObject, webClientId, remoteSettings,
                appId, adsSdkKey, interstitialAdUnitId, rewardedAdUnitId,
                socialGraphHost, socialTokenSecret, liveVideoAppId, shareHost, facebookAppLink,
                facebookInviteObjectId,
                swrveAppId, swrveApiKey, resources,
                inAppMessages, openedPush, appLink, deferredAppLink, referral, attribution,
                playStoreUrl, appStoreUrl, feedbackEmail,
                zendeskUrl, zendeskAppId, zendeskClientId)
    // clang-format on
};

/// The configuration that the app has read.
inline Configuration& Config()
{
    static Configuration configuration;
    return configuration;
}

} // namespace services
