#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/slots/dormant/jackpots/ProgressiveJackpotManager.h"

namespace game {

/// The panel on a machine that shows its three progressive jackpots.
class ProgressiveOverlay final : public BaseGameBundleOverlay<ProgressiveOverlay> {
public:
    void Open() override;
    void Init();
    /// Counts up to the table's amounts. One that has fallen shows at once.
    void UpdateDisplay();
    void LoadJackpot() { UpdateDisplay(); }
    /// Shows 0 for all three, whichever was won.
    void UpdateTextDisplays(PrizeType prize);
    void UpdateWinner(PrizeType /*prize*/) { CancelInvokes(); }

private:
    std::optional<std::int64_t> AmountOf(int prize) const;

    /// By `PrizeType`.
    std::array<engine::Text, 3> m_amountTexts{Child("m_minorAmountText"), Child("m_majorAmountText"),
                                              Child("m_megaAmountText")};
    engine::Image m_bgImage = Child("m_bgImage");
    Theme m_theme;
};

/// A counter of the Mega jackpot on a machine's card. Its node is the label.
class ProgressiveJackpotIndicator final : public engine::Behaviour {
public:
    ProgressiveJackpotIndicator(Theme theme, BettingTier tier) : m_theme(theme), m_tier(tier) {}

    void UpdateJackpot();
    void SetJackpotValue(std::int64_t amount) const;
    /// The amount that it last counted from; when there is none, `force` becomes it.
    std::int64_t GiveJackpot(std::int64_t force) { return m_prevValue = m_prevValue != 0 ? m_prevValue : force; }

private:
    Theme m_theme;
    BettingTier m_tier;
    engine::Text m_jackpotText = Root();
    std::int64_t m_prevValue = 0;
};

} // namespace game
