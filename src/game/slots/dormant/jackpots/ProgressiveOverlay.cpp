/*
 * Shows the jackpot amounts of the manager's table, on the machine's panel and on the lobby's
 * cards. The labels themselves hold the last shown amount: ShownAmount reads it back from the
 * text, and Count moves the label from there to the new amount. Running tweens are stopped before
 * a label is written again, since an older count would go on writing to it.
 */
#include "game/slots/dormant/jackpots/ProgressiveOverlay.h"

#include "engine/core/Strings.h"
#include "game/framework/assets/UnpackedThemeStorage.h"

namespace game {

namespace {

namespace Strings = engine::Strings;

// Undoes the digit grouping: "1,250,000" gives 1250000. Text that is no number gives nothing, and
// the callers choose their own start.
std::optional<std::int64_t> ShownAmount(const engine::Text& label)
{
    return Strings::ToNumber<std::int64_t>(Strings::Replace(label.GetText(), ",", ""));
}

void Count(engine::Behaviour& owner, const engine::Text& label, std::int64_t from, std::int64_t to, Seconds duration)
{
    // The label and both amounts are captured by value, because the tween runs on after this call
    // has returned.
    owner.TweenValue(0, 1, {.duration = duration}, [label, from, to](double t) {
        const double between = engine::Lerp(static_cast<double>(from), static_cast<double>(to), t);
        // The last step writes the integer itself, as a double cannot hold every amount above 2^53
        // exactly.
        label.SetText(Strings::Grouped(t == 1 ? to : static_cast<std::int64_t>(between)));
    });
}

} // namespace

void ProgressiveOverlay::Open()
{
    Overlay::Open();
    // Must be set before Init, which looks the amounts up by this theme.
    m_theme = Profile::CurrentTheme;
    Init();
}

void ProgressiveOverlay::Init()
{
    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    m_bgImage.SetSprite(art.progressiveBackground);
    for (const auto& [parent, animation] : {std::pair{"m_bgAnimationParent", art.progressiveBackgroundObject},
                                            {"m_megaAnimationParent", art.progressiveMegaEffects},
                                            {"m_majorAnimationParent", art.progressiveMajorEffects},
                                            {"m_minorAnimationParent", art.progressiveMinorEffects}}) {
        // Clears the effects of an earlier opening, which would otherwise pile up under the new
        // ones.
        Child(parent).DestroyChildren();
        animation.Instantiate(Child(parent));
    }
    for (int prize = 0; prize < std::ssize(m_amountTexts); ++prize) {
        if (const auto amount = AmountOf(prize))
            m_amountTexts[prize].SetText(Strings::Grouped(*amount));
    }
}

std::optional<std::int64_t> ProgressiveOverlay::AmountOf(int prize) const
{
    return ProgressiveJackpotManager::AmountOf(m_theme, BettingTier(Profile::GetBetCategory()), PrizeType(prize));
}

void ProgressiveOverlay::UpdateDisplay()
{
    StopTweens();
    for (int prize = 0; prize < std::ssize(m_amountTexts); ++prize) {
        const engine::Text& label = m_amountTexts[prize];
        // The start is capped at the new amount. A label at 200 counts from 200 up to 500, while
        // one at 900 starts and ends at 500.
        if (const auto amount = AmountOf(prize))
            Count(*this, label, std::min(ShownAmount(label).value_or(0), *amount), *amount, 0.5s);
    }
}

void ProgressiveOverlay::UpdateTextDisplays(PrizeType /*prize*/)
{
    StopTweens();
    for (const engine::Text& label : m_amountTexts)
        label.SetText("0");
}

void ProgressiveJackpotIndicator::UpdateJackpot()
{
    const auto amount = ProgressiveJackpotManager::AmountOf(m_theme, m_tier, PrizeType::Mega);
    if (!amount)
        return;
    // An unreadable label starts at the new amount, so nothing is seen to count. There is no cap
    // here, unlike in the panel: a fallen amount counts down.
    m_prevValue = ShownAmount(m_jackpotText).value_or(*amount);
    StopTweens();
    Count(*this, m_jackpotText, m_prevValue, *amount, 0.7s);
}

void ProgressiveJackpotIndicator::SetJackpotValue(std::int64_t amount) const
{
    m_jackpotText.SetText(Strings::Grouped(amount));
}

} // namespace game
