#pragma once

#include "game/framework/Framework.h"

namespace game {

class SlotsCell;

/// The badge on a prize symbol that tells a global instant win from one of this machine.
class SweepsJackpotIcon {
public:
    SweepsJackpotIcon() = default;
    explicit SweepsJackpotIcon(const engine::Node& prizeSymbol)
        : InstantGlobal(prizeSymbol.FindChild("InstantGlobal")),
          InstantSpecific(prizeSymbol.FindChild("InstantSpecific"))
    {}

    void Configure(bool instant, bool global) const
    {
        InstantGlobal.SetActive(instant && global);
        InstantSpecific.SetActive(instant && !global);
    }

private:
    engine::Node InstantGlobal;
    engine::Node InstantSpecific;
};

/// The animated symbols that play in a cell's place.
class SlotsCellAnimation final : public engine::Behaviour {
public:
    explicit SlotsCellAnimation(SlotsCell* cell) : m_slotCell(cell) {}

    void Init();
    void Reset();
    /// Fills the layers that are switched on. Most never are, so none is filled before that.
    void InstantiateAnimations() const;
    static void DestroyChildren(const engine::Node& parent) { parent.DestroyChildren(); }

    void PlayScatter() const { Switch(m_scatter, true); }
    void PlayBonus() const { Switch(m_bonus, true); }
    /// The cells that an expanded wild covers have nothing to play.
    void PlayWild(int p_multiplier) const;
    void PlayJackpot() const;
    void ConfigureIcons(bool instant, bool global) const;
    void StopScatter() const { Switch(m_scatter, false); }
    void StopBonus() const { Switch(m_bonus, false); }
    void StopWild() const { Switch(m_wild, false); }
    void StopJackpot() const;

private:
    void Switch(const engine::Node& layer, bool playing) const;

    SlotsCell* m_slotCell;
    bool m_hasAnimations = false;
    engine::Node m_scatter = Child("m_scatter");
    engine::Node m_bonus = Child("m_bonus");
    engine::Node m_wild = Child("m_wild");
    engine::Node m_giftCard = Child("m_giftCard");
    engine::Node m_shoutOut = Child("m_shoutOut");
};

} // namespace game
