#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// One tier's column of the table.
class VIPItem final : public engine::Behaviour {};

/// Compares the three VIP tiers. All that it shows is in its template.
class VIPTableOverlay final : public BaseOverlay<VIPTableOverlay> {
    std::vector<VIPItem*> m_items = AttachAll<VIPItem>("tier");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &VIPTableOverlay::Close);
};

} // namespace game
