/*
 * Fills the slots from which services::Get reads, one implementation for each interface. It has to
 * run before the first Get of these interfaces, since Get dereferences its slot without a check.
 */
#include "services/local/LocalServices.h"

#include "services/Services.h"
#include "services/local/LocalAppLinks.h"
#include "services/local/LocalFacebookPhotos.h"
#include "services/local/LocalLiveVideo.h"
#include "services/local/LocalMessaging.h"
#include "services/local/LocalRemoteSettings.h"
#include "services/local/LocalReporting.h"
#include "services/local/LocalSocialGraph.h"
#include "services/local/adverts/LocalAdverts.h"
#include "services/local/helpdesk/LocalHelpDesk.h"
#include "services/local/signin/LocalSignIn.h"
#include "services/local/store/LocalStore.h"
#include "services/local/webview/LocalWebView.h"

namespace services::local {

// A second call would destroy the earlier services, and references obtained from Get would dangle.
void ProvideAll()
{
    Provide<Analytics>(std::make_unique<LocalAnalytics>());
    // May precede FacebookLogin, which it looks up only when asked whether it is initialized.
    Provide<AppEvents>(std::make_unique<LocalAppEvents>());
    // Reads the deferred link from the configuration while it is being constructed, so later
    // changes to that entry have no effect.
    Provide<AppLinks>(std::make_unique<LocalAppLinks>());
    Provide<Attribution>(std::make_unique<LocalAttribution>());
    Provide<Adverts>(std::make_unique<LocalAdverts>());
    Provide<Store>(std::make_unique<LocalStore>());
    Provide<AppleSignIn>(std::make_unique<LocalAppleSignIn>());
    Provide<FacebookLogin>(std::make_unique<LocalFacebookLogin>());
    Provide<GoogleSignIn>(std::make_unique<LocalGoogleSignIn>());
    Provide<RemoteSettings>(std::make_unique<LocalRemoteSettings>());
    Provide<CrashReports>(std::make_unique<LocalCrashReports>());
    Provide<FacebookPhotos>(std::make_unique<LocalFacebookPhotos>());
    Provide<HelpDesk>(std::make_unique<LocalHelpDesk>());
    Provide<LiveVideo>(std::make_unique<LocalLiveVideo>());
    // Its queued pushes and messages hold a bare pointer to it, so it has to stay in place while
    // they wait.
    Provide<Messaging>(std::make_unique<LocalMessaging>());
    Provide<WebView>(std::make_unique<LocalWebView>());
    Provide<SocialGraph>(std::make_unique<LocalSocialGraph>());
}

} // namespace services::local
