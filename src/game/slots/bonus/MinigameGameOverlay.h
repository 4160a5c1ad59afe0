#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Announces the pick-three game.
class MinigameOverlay final : public BaseGameBundleOverlay<MinigameOverlay> {};

/// A tile of the pick-three game.
class MinigameItem final : public engine::Behaviour {
public:
    void Init(const engine::Sprite& symbol) const { m_image.SetSprite(symbol); }
    void SetSelected(std::string_view m_value) const;
    void SetNotSelected(std::int64_t m_value) const;

private:
    engine::Button m_button = Root();
    engine::Image m_image = Child("m_image");
    engine::Text m_selectedText = Child("m_selectedText");
    engine::Text m_notSelectedText = Child("m_notSelectedText");
};

/// The pick-three game. The server has decided what the picks reveal, whichever tiles the player takes.
class MinigameGameOverlay final : public BaseOverlay<MinigameGameOverlay> {
public:
    using BaseOverlay::Open;
    /// A game without picks ends at once.
    void Open(AWSResponseModels::MinigameRewardsDataModel p_data);
    void Close() override;
    void OnClickItem(const MinigameItem& p_item);
    void EndMinigame();

private:
    void Awake() override;

    engine::Text m_secondSubtitleText = Child("m_secondSubtitleText");
    std::vector<MinigameItem*> m_minigameItems = AttachAll<MinigameItem>("m_minigameItems");
    AWSResponseModels::MinigameRewardsDataModel data;
    std::size_t m_currentPick = 0;
    std::int64_t m_minigameTally = 0;
};

} // namespace game
