#pragma once

#include "game/framework/Framework.h"
#include "game/slots/dormant/tables/ProbabilityTable.h"

namespace game {

/// A developer's screen for editing the symbol probabilities of five reels. It saves into "Resources" in the data
/// folder.
class TestValues final : public engine::Behaviour {
public:
    static inline engine::Ref<TestValues> instance;

    /// Each text is a `ReelProbability`.
    explicit TestValues(std::array<std::string, REEL_COUNT> texts) : reelJson(std::move(texts)) {}

    void OnToggleDisplayReel(int reel);
    /// A field that holds no number keeps its old value.
    void OnSetProbability();
    void OnSaveProbabilityData() const;
    /// Takes only a plain file name.
    void OnSaveAsProbabilityData() const;

private:
    void Awake() override;
    Routine ReadReels();
    Routine AssignProbabilities();
    void ShowReel() const;
    void LogReel(std::string_view prefix, int reel) const;
    void Save(const std::string& file, const std::string& text) const;

    std::array<std::string, REEL_COUNT> reelJson;
    std::array<ReelProbability, REEL_COUNT> reels;
    std::array<std::vector<SymbolProbability>, REEL_COUNT> m_slotsSymbolsProbability;
    /// One for each symbol, in their order.
    std::vector<engine::InputField> probabilityValuesTxt = Children<engine::InputField>("probabilityValuesTxt");
    engine::InputField fileName = Child("fileName");
    engine::Text m_status = Child("m_status");
    int prevReel = 0;
};

} // namespace game
