/*
 * Holds the counts and nodes of an overlay that shows progress towards a target and a reward
 * amount. The setters store a number and redraw from it, while the const methods touch just the
 * nodes, so UpdateProgress can be repeated to bring the display back in step without changing a
 * count.
 */
#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The bar that a cumulative machine fills with collected symbols, and the pot that a full bar pays.
class CumulativeOverlay final : public BaseGameBundleOverlay<CumulativeOverlay> {
public:
    void Open() override;
    void Close() override;
    void Init();

    // Stores and shows the count without testing for a win; AddProgress does that.
    void SetProgress(int p_value);
    void SetTargetProgress(int targetProgress);
    /// Reaching the target wins the pot, and the bar starts again from nothing.
    void AddProgress(int p_incrementValue);
    void UpdateProgress() const;
    // Takes 0 for the count before the last AddProgress and 1 for the present one.
    void AnimateProgress(double p_value) const;
    void SetReward(std::int64_t p_value);
    // A negative increment can't take the amount below zero: 100 and -150 give 0.
    void AddReward(std::int64_t p_incrementValue) { SetReward(m_rewardAmount + p_incrementValue); }
    void WinReward();
    void StopAnimations() const;

    /// In world units.
    Vec2 GetHeadPosition() const { return engine::WorldNode(m_headParentAnimation).WorldPosition(); }
    bool IsShowingChest() const { return m_chestAnimation.IsActive(); }

private:
    void ShowFraction(double progress) const;

    engine::Image m_progressContainer = Child("m_progressContainer");
    engine::Bar m_progressBar = Child("m_progressBar");
    engine::Node m_head = Child("m_head");
    engine::Image m_headImage = Child("m_headImage");
    engine::Image m_goalImage = Child("m_goalImage");
    engine::Image m_miniSymbolImage = Child("m_miniSymbolImage");
    engine::Image m_infoContainer = Child("m_infoContainer");
    engine::Text m_progressText = Child("m_progressText");
    engine::Text m_rewardText = Child("m_rewardText");
    engine::Node m_headParentAnimation = Child("m_headParentAnimation");
    engine::Node m_goalParentAnimation = Child("m_goalParentAnimation");
    engine::Node m_chestAnimation = Child("m_chestAnimation");
    // Read from m_head, so m_head has to be declared above these two.
    double m_minProgressPosition = m_head.GetNumber("minPosition");
    double m_maxProgressPosition = m_head.GetNumber("maxPosition");
    int m_previousProgress = 0;
    int m_currentProgress = 0;
    int m_targetProgress = 20;
    std::int64_t m_rewardAmount = 0;
};

} // namespace game
