#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The wheel's pointer, which clicks against each peg that passes it.
class FreeSpinFlipper final : public engine::Behaviour {
public:
    void OnWheelTurned(double degrees);

private:
    long m_prevCollision = 0;
};

/// The daily bonus: a wheel that spins to the prize which the server has already granted.
class FreeSpinOverlay final : public BaseGameBundleOverlay<FreeSpinOverlay> {
public:
    void Init(AWSResponseModels::FreeSpinDataModel data);
    void Open() override;
    /// Ends the spin, early or not, and shows the total.
    void FinishSpin();
    void CollectButton();

private:
    void FadeIn() override { Root().SetAlpha(1); }
    void FadeOut() override;
    Routine Spin();
    double FinalAngle() const;
    void Turn(double degrees) const;
    void FadeCollect(double value) const { m_collectPanel.SetAlpha(value); }
    void FadeAmountContainer(double value) const { m_amountContainer.SetAlpha(value); }

    engine::Node m_spinWheel = Child("m_spinWheel");
    engine::Node m_roulette = Child("m_roulette");
    FreeSpinFlipper* m_flipper = Attach<FreeSpinFlipper>("flipper");
    std::vector<engine::Text> m_wheelValueTexts = Children<engine::Text>("m_wheelValueTexts");
    engine::Button m_speedUpBtn = Child("m_speedUpBtn").OnClick(this, &FreeSpinOverlay::FinishSpin);
    engine::Node m_collectPanel = Child("m_collectPanel");
    engine::Node m_amountContainer = Child("m_amountContainer");
    engine::Text m_amountText = Child("m_amountText");
    std::vector<engine::Image> m_dailyOrbs = Children<engine::Image>("m_dailyOrbs");
    engine::Button m_claimBtn = Child("m_claimBtn").OnClick(this, &FreeSpinOverlay::CollectButton);

    AWSResponseModels::FreeSpinRewardsDataModel spinData;
    engine::RoutineHandle spinRoutine;
};

} // namespace game
