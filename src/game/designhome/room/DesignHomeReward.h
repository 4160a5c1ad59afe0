#pragma once

#include "game/designhome/furniture/DesignHomeManager.h"

namespace game {

/// The host's comment on a submitted room, the pieces that it has won, and the way to its coins.
class DesignHomeReward final : public engine::Behaviour {
public:
    void Open(std::uint64_t coinsReward, const std::vector<WonFurniture>& rewards, int furnitureCount, int highestSame,
              FurnitureType type);
    void OnTapAnywhere();
    /// Hands the coins to the reward popup.
    void Close();

    static std::string_view Comment(int furnitureCount, int highestSame, FurnitureType type);

private:
    engine::Text m_comment = Child("m_comment");
    engine::Node m_secondScreen = Child("m_secondScreen");
    std::array<engine::Image, 3> m_furniture{Child("m_furniture1"), Child("m_furniture2"), Child("m_furniture3")};
    engine::Button m_tapAnywhere = Child("m_tapAnywhere").OnClick(this, &DesignHomeReward::OnTapAnywhere);
    bool m_hasSecondScreen = false;
    bool eventThemeComplete = false;
    std::uint64_t designHomeCoinReward = 0;
};

} // namespace game
