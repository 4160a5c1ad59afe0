/*
 * Gives a cell its symbol at once and its picture when that is allowed. Setters pass a look to
 * `Want`, which records it and shows it unless the cell is held; `SetHeld(false)` shows the last
 * one recorded. `Show` swaps the card and remembers what is on screen, and `ShowSprite` chooses
 * between the sharp and the blurred form. Looks are built from the theme art and the game
 * controller, so both must exist before a symbol is set with its picture.
 */
#include "game/slots/reels/SlotsCell.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/slots/reels/SlotsCellAnimation.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

const UnpackedThemeStorage& Art()
{
    return *UnpackedThemeStorage::Instance();
}

} // namespace

void SlotsCell::AddAnimationLayers()
{
    m_slotCellAnimation = engine::Instantiate<SlotsCellAnimation>(Root(), this);
}

void SlotsCell::SetSymbol(SlotSymbol symbol, bool p_issetSprite, bool p_isNullSprite)
{
    m_symbol = symbol;
    m_multiplier = 1;
    Root().SetName(ToString(symbol));
    // With neither flag, the picture wanted before stays wanted, whatever the new symbol is.
    if (p_issetSprite)
        Want(LookOf(symbol));
    else if (p_isNullSprite)
        RemoveSprite();
}

void SlotsCell::SetSymbol(SlotSymbol symbol, int p_multiplier)
{
    // This call puts the multiplier back to 1, so the given one must be stored after it.
    SetSymbol(symbol);
    m_multiplier = p_multiplier;
}

void SlotsCell::SetExpandedWild()
{
    // Sets the symbol without its usual picture, so that the tall one is the only look asked for.
    SetSymbol(SlotSymbol::Wild, false);
    Want({.card = Card::Wild, .tall = true});
}

SlotsCell::Look SlotsCell::LookOf(SlotSymbol symbol)
{
    const SlotsGameController& controller = *SlotsGameController::Instance();
    if (IsPrize(symbol)) {
        const auto& type = controller.m_jackpotType;
        if (!type)
            return {.sprite = Art().zadarezIdevuLogo};
        return {.card = CardOf(type), .globalPrize = controller.m_globalJackpot};
    }
    // Where wilds expand, the icon is three cells tall, so a single one takes the plain picture.
    if (symbol == SlotSymbol::Wild && Art().wildIcon && controller.CurrentThemeType() != ThemeType::ExpandedWild)
        return {.blurredSprite = Art().blurredSymbols.at(static_cast<std::size_t>(symbol)), .card = Card::Wild};
    return {.sprite = Art().symbols.at(static_cast<std::size_t>(symbol)),
            .blurredSprite = Art().blurredSymbols.at(static_cast<std::size_t>(symbol))};
}

SlotsCell::Card SlotsCell::CardOf(const std::optional<std::string>& jackpotType)
{
    // An empty optional equals neither name, so it falls through to `None`, as an unknown type
    // does.
    return jackpotType == JackpotType::GIFT_CARD            ? Card::GiftCard
           : jackpotType == JackpotType::INSTAGRAM_SHOUTOUT ? Card::ShoutOut
                                                            : Card::None;
}

engine::Template SlotsCell::TemplateOf(Card card)
{
    switch (card) {
    case Card::Wild:
        return Art().wildIcon;
    case Card::GiftCard:
        return Art().giftCardAnim;
    case Card::ShoutOut:
        return Art().shoutOutAnim;
    case Card::None:
        break;
    }
    return {};
}

// Takes what the other cell shows, not what it wants, and ignores a hold, so that both look the
// same on screen right away.
void SlotsCell::CopySprite(const SlotsCell& p_cell)
{
    m_symbol = p_cell.m_symbol;
    m_wanted = p_cell.m_shown;
    Show(m_wanted);
}

void SlotsCell::Clear()
{
    // The hold must go first, or the empty look would only be recorded and the old art would stay.
    m_held = false;
    RemoveSprite();
}

void SlotsCell::SetHeld(bool held)
{
    // Only the step from held to free shows the wanted look. After several changes during a hold,
    // just the last one appears.
    if (std::exchange(m_held, held) && !held)
        Show(m_wanted);
}

void SlotsCell::SetBlurred(bool blurred)
{
    if (std::exchange(m_blurred, blurred) != blurred)
        ShowSprite();
}

void SlotsCell::Want(Look look)
{
    m_wanted = std::move(look);
    if (!m_held)
        Show(m_wanted);
}

void SlotsCell::Show(const Look& look)
{
    if (look == m_shown)
        return;
    // The card object is kept while its kind stays the same, so a gift card that turns from
    // specific to global only has its badge changed.
    if (look.card != m_shown.card) {
        cardSymbol.Destroy();
        cardSymbol = TemplateOf(look.card).Instantiate(m_face);
        if (cardSymbol.HasProperty("animated"))
            cardSymbol.Set("animated", false);
    }
    m_shown = look;
    SweepsJackpotIcon(cardSymbol).Configure(true, look.globalPrize);
    // Raises a tall picture over the cells below, which it has to cover.
    Root().SetSortingOrder(look.tall ? 1 : 0);
    ShowSprite();
}

void SlotsCell::ShowSprite() const
{
    // A look without a blurred sprite, such as a gift card, stays sharp on a moving reel.
    // Otherwise the blurred sprite replaces the card too, so the card is hidden.
    const bool blurred = m_blurred && m_shown.blurredSprite;
    spriteRenderer.SetSprite(blurred ? m_shown.blurredSprite : m_shown.sprite);
    cardSymbol.SetActive(!blurred);
}

void SlotsCell::PlayWinAnimation()
{
    if (m_slotCellAnimation && m_symbol == SlotSymbol::Wild)
        m_slotCellAnimation->PlayWild(m_multiplier);
    else if (m_slotCellAnimation && IsPrize(m_symbol))
        m_slotCellAnimation->PlayJackpot();
    // Set for every cell, also for one without animation layers or with an ordinary symbol.
    SetWinning(true);
}

Routine SlotsCell::WinAnimationTimer()
{
    co_await Wait(1.9s);
    // Clears only the winning mark; layers that were switched on keep playing until they are
    // stopped.
    StopAnimation();
}

} // namespace game
