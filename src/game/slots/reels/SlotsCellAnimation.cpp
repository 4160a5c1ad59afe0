/*
 * Plays animated symbols in layers that take the place of a cell's own picture. Plays and stops go
 * through `Switch`, which turns the layer on or off, fills it if needed and hides or restores the
 * cell's face. `Init` must run before a layer can be filled, and `Reset` empties them all.
 */
#include "game/slots/reels/SlotsCellAnimation.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/slots/reels/SlotsCell.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

void SlotsCellAnimation::Init()
{
    // Emptying the layers first makes the next play take its art from the current theme, not from
    // the one before.
    Reset();
    m_hasAnimations = true;
}

void SlotsCellAnimation::Reset()
{
    m_hasAnimations = false;
    for (const engine::Node& layer : {m_scatter, m_bonus, m_wild, m_giftCard, m_shoutOut}) {
        DestroyChildren(layer);
        Switch(layer, false);
    }
}

void SlotsCellAnimation::InstantiateAnimations() const
{
    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    for (const auto& [layer, animation] : {std::pair{m_bonus, art.bonusIcon},
                                           {m_scatter, art.scatterIcon},
                                           {m_wild, art.wildIcon},
                                           {m_giftCard, art.giftCardAnim},
                                           {m_shoutOut, art.shoutOutAnim}}) {
        // A filled layer keeps its art, so playing it again does not stack a second copy.
        if (layer.IsActiveSelf() && layer.DirectChildren().empty())
            animation.Instantiate(layer);
    }
}

void SlotsCellAnimation::PlayWild(int /*p_multiplier*/) const
{
    if (m_slotCell->ShowsWildIcon())
        Switch(m_wild, true);
}

void SlotsCellAnimation::PlayJackpot() const
{
    const SlotsGameController& controller = *SlotsGameController::Instance();
    if (controller.m_jackpotType == JackpotType::GIFT_CARD)
        Switch(m_giftCard, true);
    else if (controller.m_jackpotType == JackpotType::INSTAGRAM_SHOUTOUT)
        Switch(m_shoutOut, true);
    // Must follow the switches: they create the card, and the badges are looked up among its
    // children.
    ConfigureIcons(true, controller.m_globalJackpot);
}

void SlotsCellAnimation::ConfigureIcons(bool instant, bool global) const
{
    for (const engine::Node& layer : {m_giftCard, m_shoutOut})
        SweepsJackpotIcon(layer).Configure(instant, global);
}

void SlotsCellAnimation::StopJackpot() const
{
    // Stops both layers without asking for the jackpot type, which may have changed since the
    // play.
    Switch(m_giftCard, false);
    Switch(m_shoutOut, false);
}

void SlotsCellAnimation::Switch(const engine::Node& layer, bool playing) const
{
    // The layer must be active before the call below, which skips inactive ones.
    layer.SetActive(playing);
    if (playing && m_hasAnimations)
        InstantiateAnimations();
    // The last switch decides the face, so stop the old layer before playing a new one; the other
    // order would show the face along with the animation.
    m_slotCell->SetVisible(!playing);
}

} // namespace game
