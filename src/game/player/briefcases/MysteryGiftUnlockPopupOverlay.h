#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Offers the free briefcase that some level-ups bring.
class MysteryGiftUnlockPopupOverlay final : public BaseGameBundleOverlay<MysteryGiftUnlockPopupOverlay> {
public:
    using BaseGameBundleOverlay::Open;

    void Open(const AWSResponseModels::MysteryGiftDataModel& data);
    void OnTapCollect();
    /// Lets the machine go on, or at level 5 starts Vozida Reda's tutorial.
    void Close() override;

private:
    engine::Text m_level = Child("m_level");
    engine::Text m_messageText = Child("m_messageText");
    engine::Button m_collectButton =
        Child("m_collectButton").OnClick(this, &MysteryGiftUnlockPopupOverlay::OnTapCollect);
    AWSResponseModels::MysteryGiftDataModel mysteryGiftData;
};

} // namespace game
