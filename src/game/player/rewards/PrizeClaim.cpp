/*
 * Opens a prize's claim page in a web view and turns the status it sends back into a prompt. Open
 * gives ShowPage a handler that picks between AnnouncePending, Postpone and plain onDone; closing
 * the page leads to onDone as well. The prompts take onDone along, so control returns to the game
 * through them.
 */
#include "game/player/rewards/PrizeClaim.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/AWSController.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "services/Services.h"
#include "services/WebView.h"

namespace game {

void PrizeClaim::Open(const std::string& prizeId, const std::string& title, const Action& onDone)
{
    // Title and onDone are copied, because the page answers after Open has returned and its
    // reference parameters may be gone.
    const auto onStatus = [title, onDone](const std::string& status) {
        if (status == "complete")
            AnnouncePending(title, onDone);
        else if (status == "cancelled")
            Postpone(onDone);
        else
            onDone();
    };
    ShowPage(prizeId, onStatus, onDone);
}

void PrizeClaim::ShowPage(const std::string& prizeId, const std::function<void(const std::string&)>& onStatus,
                          const Action& onClosed)
{
    const auto onMessage = [onStatus](services::WebViewMessage message) {
        if (message.path != "action")
            return;
        services::Get<services::WebView>().Destroy();
        onStatus(message.args["status"]);
    };
    // Encoding keeps the id inside its parameter: "a&b" is sent as "a%26b".
    services::Get<services::WebView>().Show(
        AWSController::webUIEndpoint() + "?prizeid=" + engine::Strings::PercentEncode(prizeId), {onMessage, onClosed});
}

void PrizeClaim::AnnouncePending(const std::string& title, const Action& onDone)
{
    PromptOverlay::Instance()->Open("Claim Prize", "Your prize is now pending.", onDone);
    EventManager::Instance()->Record_Player_ClaimPrize(title);
}

void PrizeClaim::Postpone(const Action& onDone)
{
    PromptOverlay::Instance()->Open("Claim Prize Canceled", "You can claim your prize at a later time in the inbox.",
                                    onDone);
}

} // namespace game
