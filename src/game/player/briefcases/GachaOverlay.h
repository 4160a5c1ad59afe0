#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The briefcase on the stage: once it is told to, it rattles, bursts open and hands over to the first prize.
class GachaBox final : public engine::Behaviour {
public:
    Routine Burst();
    static void playSFX();
    static void ShowFirstPrize();
};

/// Opens a briefcase: the server picks the prizes, they are credited at once, and then shown one by one.
class GachaOverlay final : public BaseGameBundleOverlay<GachaOverlay> {
public:
    struct Prize {
        engine::Sprite picture;
        std::string name;
        std::string description;
    };

    /// `metal` is 1 for bronze, 2 for silver and 3 for gold. `onComplete` runs once, when the screen closes.
    void OpenBriefcase(int metal, bool isGift, Action onComplete = {});
    /// Counts from 1; the one after the last is the summary.
    void ShowPrize(int index);
    void NextPrize();
    void Close() override;

private:
    void BindData(std::vector<Prize> prizes);
    Routine ShowCaption(Prize prize);

    GachaBox* m_box = Attach<GachaBox>("m_box");
    engine::Node m_prizePanel = Child("m_prizePanel");
    engine::Image m_prizeImage = Child("m_prizeImage");
    engine::Node m_textHandler = Child("m_textHandler");
    engine::Text m_nameText = Child("m_nameText");
    engine::Text m_descriptionText = Child("m_descriptionText");
    engine::Button m_nextButton = Child("m_nextButton").OnClick(this, &GachaOverlay::NextPrize);
    engine::Node m_summary = Child("m_summary");
    engine::Node m_results = Child("m_results");
    engine::Button m_closeButton = Child("m_closeButton").OnClick(this, &GachaOverlay::Close);

    std::vector<Prize> m_prizes;
    int currentPrizePanel = 0;
    engine::RoutineHandle m_presentation;
    Action onCompelte;
};

} // namespace game
