#pragma once

#include "game/lobby/main/LoopingPager.h"

namespace game {

/// The older news carousel, whose three pages are pictures with fixed links.
class SlotsScrollButton final : public LoopingPager {
public:
    /// Takes the pictures of the main lobby's first banners.
    void ImportImage() const;
    void DisableOtherNews();
    void EnableAllNews();
    static void Link(int index);

    bool isAllNewsOn = false;

private:
    void Awake() override;
    void Start() override { OnTurned(0); }
    void OnChangeScroll(double /*value*/) override { m_timer.Stop(); }
    void OnTurned(int step) override;

    engine::RoutineHandle m_timer;
};

} // namespace game
