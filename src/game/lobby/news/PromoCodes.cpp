#include "game/lobby/news/PromoCodes.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/util/Tools.h"
#include "game/player/rewards/RewardOverlay.h"

namespace game::PromoCodes {

namespace {

void Grant(const std::string& code, const std::vector<PromoCodeClaimDataModel>& parts, bool show)
{
    std::uint64_t coins = 0;
    int diamonds = 0;
    int entries = 0;
    const auto add = [](int& sum, int part) { sum += std::clamp(part, 0, std::numeric_limits<int>::max() - sum); };
    for (const PromoCodeClaimDataModel& part : parts) {
        coins += static_cast<std::uint64_t>(std::max<std::int64_t>(part.cur3, 0));
        add(diamonds, part.cur4);
        add(entries, part.cur2);
    }
    if (show)
        RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", coins, diamonds, entries);
    EventManager::Instance()->Record_Player_ClaimPromoCode(code, coins, diamonds, entries);
}

} // namespace

void Claim(const std::string& code, Source source, Action onClaimed)
{
    using Model = PromoCodesClaimResponseModel;
    const auto onReply = [code, source, onClaimed = std::move(onClaimed)](const Api::Reply<Model>& reply) {
        if (reply) {
            Grant(code, reply->promoData, source != Source::LinkInTutorial);
            Tools::Run(onClaimed);
        } else if (source == Source::Post &&
                   engine::Strings::Contains(ErrorText(reply.error), "players identityType is invalid")) {
            PromptOverlay::Instance()->Open("Promo Claim", "Please log in via Facebook to claim this promo code.");
        } else {
            PromptOverlay::Instance()->Open("Promo Claim",
                                            "Sorry, there was an error claiming this promo code, please try again.");
        }
    };
    const std::string endpoint = "promocodes/" + Api::PlayerId();
    const std::string body = engine::json::Dump({{"promoCode", code}});
    if (source == Source::LinkInTutorial)
        Api::Post<Model>(endpoint, body, onReply);
    else
        Api::PostBusy<Model>(endpoint, body, onReply);
}

std::string ErrorText(const AWSResponseModels::ErrorResponseModel& error)
{
    return error.message.message.empty() && error.data ? error.data->message : error.message.message;
}

} // namespace game::PromoCodes
