#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The sign on a machine that tells what its wilds do.
class SlotsMessageOverlay final : public BaseOverlay<SlotsMessageOverlay> {
public:
    /// Closes at once on a machine without one.
    void Open() override;

private:
    engine::Node m_holder = Child("m_holder");
};

} // namespace game
