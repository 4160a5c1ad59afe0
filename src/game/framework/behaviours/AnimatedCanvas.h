#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A sorting order that an animation can drive smoothly.
class AnimatedCanvas final : public engine::Behaviour {
public:
    void UpdateSortOrder() const { Root().SetSortingOrder(static_cast<int>(std::lrint(SortOrder))); }

    void UpdateSortOrder(int newSortOrder)
    {
        SortOrder = newSortOrder;
        UpdateSortOrder();
    }

    double SortOrder = 0;
};

} // namespace game
