/*
 * Claims a promo code with the server and hands out what the reply grants. Claim posts the code
 * and, on success, passes the parts of the reward to Grant, which adds them up and either opens
 * the reward popup or credits the player directly. The caller's callback runs after that. A failed
 * call grants nothing and opens a prompt instead.
 */
#include "game/lobby/news/PromoCodes.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/util/Tools.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game::PromoCodes {

namespace {

/// Without the popup, nothing else would add the reward: after the tutorial's last spin, no spin's balances bring it
/// into the counters. A spin whose result is still playing sets the balances from its reply at the end, so the machine
/// is told too.
void CreditAtOnce(std::uint64_t coins, int diamonds, int entries)
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (coins > 0)
        player->AddCoins(coins);
    if (diamonds > 0)
        player->AddDiamonds(diamonds);
    if (entries > 0)
        player->AddEntries(entries);
    if (auto* machine = SlotsGameController::Instance()) {
        machine->m_enforceCur3 += static_cast<std::int64_t>(coins);
        machine->m_enforceCur4 += diamonds;
    }
}

void Grant(const std::string& code, const std::vector<PromoCodeClaimDataModel>& parts, bool show)
{
    std::uint64_t coins = 0;
    int diamonds = 0;
    int entries = 0;
    // Counts a negative part as 0 and stops the sum at the largest int: with a sum of 5, a part of
    // -3 adds 0, and no part adds more than the maximum less 5. The sum never falls below 0, so
    // the bounds stay in the order that std::clamp requires.
    const auto add = [](int& sum, int part) { sum += std::clamp(part, 0, std::numeric_limits<int>::max() - sum); };
    for (const PromoCodeClaimDataModel& part : parts) {
        // A negative amount becomes 0 before the cast, which would otherwise turn -1 into a huge
        // unsigned number.
        coins += static_cast<std::uint64_t>(std::max<std::int64_t>(part.cur3, 0));
        add(diamonds, part.cur4);
        add(entries, part.cur2);
    }
    if (show)
        RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", coins, diamonds, entries);
    else
        CreditAtOnce(coins, diamonds, entries);
    EventManager::Instance()->Record_Player_ClaimPromoCode(code, coins, diamonds, entries);
}

} // namespace

void Claim(const std::string& code, Source source, Action onClaimed)
{
    using Model = PromoCodesClaimResponseModel;
    // The lambda holds its own code and callback, so it does not depend on the caller's string
    // still existing when the reply comes.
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
    // An error with neither a message nor data gives an empty string.
    return error.message.message.empty() && error.data ? error.data->message : error.message.message;
}

} // namespace game::PromoCodes
