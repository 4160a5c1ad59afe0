#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/Framework.h"

namespace game {

/// The prizes of the machine being played. The slot HUD holds it, and binds its cross, "m_btnClosePrizes".
class PrizesTab final : public engine::Behaviour {
public:
    void Open(const SweepstakesStellonData& selectedStellonData, std::vector<SweepstakesDataModel> stellonSweeps);
    void Close();

private:
    engine::Text m_stellonName = Child("nameText");
    engine::Image m_stellonImage = Child("image");
    engine::ScrollList m_prizes = Child("prizes");
};

} // namespace game
