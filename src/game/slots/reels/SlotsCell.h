#pragma once

#include "game/framework/Framework.h"
#include "game/slots/machine/SlotSymbol.h"

namespace game {

class SlotsCellAnimation;

/// The kinds of instant-win prize that have art of their own.
namespace JackpotType {

inline constexpr std::string_view GIFT_CARD = "GIFT_CARD";
inline constexpr std::string_view INSTAGRAM_SHOUTOUT = "INSTAGRAM_SHOUTOUT";

} // namespace JackpotType

/// One place on a reel strip. Its symbol changes at once; its picture waits while the cell is held, so that nothing
/// changes before the player's eyes on a moving reel.
class SlotsCell final : public engine::Behaviour {
public:
    SlotSymbol Symbol() const { return m_symbol; }
    int Multiplier() const { return m_multiplier; }
    const engine::Image& BaseSpriteRenderer() const { return spriteRenderer; }
    /// Null but for the first five cells of a strip.
    SlotsCellAnimation* CellAnimation() const { return m_slotCellAnimation; }
    void AddAnimationLayers();

    /// Without `p_issetSprite` the picture stays, or is cleared with `p_isNullSprite`.
    void SetSymbol(SlotSymbol symbol, bool p_issetSprite = true, bool p_isNullSprite = false);
    void SetSymbol(SlotSymbol symbol, int p_multiplier);
    /// A wild whose picture also covers the two cells below.
    void SetExpandedWild();

    void SetVisible(bool visible) const { m_face.SetActive(visible); }
    /// Shows, at once, what the other cell shows.
    void CopySprite(const SlotsCell& p_cell);
    void RemoveSprite() { Want({}); }
    /// Lets go of everything that it has of a machine's art.
    void Clear();
    bool ShowsWildIcon() const { return m_shown.card == Card::Wild; }
    /// How many cells its picture covers, from itself down.
    int Height() const { return m_shown.tall ? ROW_COUNT : 1; }

    void SetHeld(bool held);
    bool IsUpToDate() const { return m_shown == m_wanted; }
    void SetBlurred(bool blurred);

    void PlayWinAnimation();
    /// A winning cell stands out from the blackout.
    void SetWinning(bool winning) const { Root().Set("winning", winning); }
    void StopAnimation() const { SetWinning(false); }
    Routine WinAnimationTimer();

private:
    /// An object that the cell shows in place of a sprite.
    enum class Card { None, Wild, GiftCard, ShoutOut };

    struct Look {
        engine::Sprite sprite;
        engine::Sprite blurredSprite;
        Card card = Card::None;
        bool globalPrize = false;
        bool tall = false;

        bool operator==(const Look&) const = default;
    };

    static Look LookOf(SlotSymbol symbol);
    static Card CardOf(const std::optional<std::string>& jackpotType);
    static engine::Template TemplateOf(Card card);
    void Want(Look look);
    void Show(const Look& look);
    void ShowSprite() const;

    SlotSymbol m_symbol = SlotSymbol::Diamond;
    int m_multiplier = 1;
    engine::Node m_face = Child("m_face");
    engine::Image spriteRenderer = Child("spriteRenderer");
    engine::Node cardSymbol;
    SlotsCellAnimation* m_slotCellAnimation = nullptr;
    Look m_wanted;
    Look m_shown;
    bool m_held = false;
    bool m_blurred = false;
};

} // namespace game
