/*
 * Turns a tap on a booster button into a store purchase. A button's place in its row is an index
 * into DURATIONS, and together with the booster type it yields the catalogue position from which
 * both the price and the purchase take their product id. No booster time is granted here.
 */
#include "game/player/boosters/BoosterShop.h"

#include "game/framework/audio/AudioManager.h"
#include "game/player/store/IAPManager.h"

namespace game {

namespace {

// The order matters: it must match the buttons in each row and the catalogue's order.
constexpr std::array DURATIONS{3, 7, 14};

/// The catalogue lists the three boosters for each duration in turn.
std::string ProductId(BoosterType type, std::size_t step)
{
    // The drop booster for 7 days has step 1 and type 1, so its position is 1 * 3 + 1 = 4.
    const auto position = step * BoosterManager::KINDS.size() + static_cast<std::size_t>(type);
    return IAPManager::Instance()->GetIdFromTypeAndIndex("booster", static_cast<int>(position));
}

} // namespace

void BoosterShop::Awake()
{
    IAPManager::Create();
    for (const BoosterType type : BoosterManager::KINDS) {
        for (std::size_t step = 0; step < DURATIONS.size(); ++step) {
            // `at` throws if a row holds fewer buttons than there are durations. The handler
            // captures `type` and `step` by value because it outlives both loops.
            m_buttons.at(static_cast<std::size_t>(type)).at(step).OnClick(this, [type, step] {
                AudioManager::Instance()->PlayDefaultTapSound();
                Buy(type, DURATIONS[step]);
            });
        }
    }
}

void BoosterShop::Buy(BoosterType type, int days)
{
    if (const auto* duration = std::ranges::find(DURATIONS, days); duration != DURATIONS.end())
        IAPManager::Instance()->Purchase(ProductId(type, duration - DURATIONS.begin()));
}

void BoosterShop::ShowPrices() const
{
    for (const BoosterType type : BoosterManager::KINDS) {
        for (std::size_t step = 0; step < DURATIONS.size(); ++step)
            m_buttons.at(static_cast<std::size_t>(type))
                .at(step)
                .SetText(IAPManager::Instance()->GetPriceFromId(ProductId(type, step)));
    }
}

void BoosterShop::LockDiamondBoosters(bool locked) const
{
    Root().Set("diamondBoosterLocked", locked);
}

} // namespace game
