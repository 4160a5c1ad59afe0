#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Dims the reels, but for their winning cells, while the winning lines show.
class SlotsBlackout final : public engine::Behaviour {
public:
    void Open() { FadeTo(m_alpha); }
    void Close() { FadeTo(0); }
    void FadeSprite(double p_value) const { Root().SetAlpha(p_value); }

private:
    static constexpr double m_alpha = 0.62;
    static constexpr Seconds FADE_TIME = 0.5s;

    void FadeTo(double alpha)
    {
        StopTweens();
        if (Root().Alpha() != alpha)
            TweenValue(Root().Alpha(), alpha, {.duration = FADE_TIME}, [this](double value) { FadeSprite(value); });
    }
};

/// Tints the machine's background, so that the reels stand out from it.
class SlotsBGAdjuster final : public engine::Behaviour {
public:
    /// Shows the tinted picture alone: set plain first, the plain one would be decoded beside it as well.
    void Init(const engine::Sprite& background) const { m_bg.SetSprite(background.Tinted(m_color)); }

private:
    static constexpr engine::Color m_color{228, 222, 235};

    engine::Image m_bg = Root();
};

} // namespace game
