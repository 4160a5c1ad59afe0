#pragma once

#include "game/framework/behaviours/TextMeshLinkHandler.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Has the player accept the terms before the game starts.
class ClickWrapOverlay final : public BaseOverlay<ClickWrapOverlay>, public ITextMeshLinkReceiver {
public:
    using BaseOverlay::Open;

    /// `cb` runs after the acceptance, whether or not the server could be told.
    void Open(Action cb);
    void AcceptTerms();
    void HandleLink(std::string_view id) override;
    /// The template's text, with its links and bold runs styled.
    std::string ProcessText() const;

private:
    void Awake() override;

    engine::Text bodyTextMesh = Child("bodyTextMesh");
    std::string boxText = Root().GetText("boxText");
    std::string boldFont = Root().GetText("boldFont");
    engine::Color linkColor{255, 201, 51, 255};
    Action callback;
};

} // namespace game
