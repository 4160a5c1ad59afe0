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
    // Short of opaque: Qt's software renderer takes an opaque line under a link for one that covers what is behind it,
    // and repaints the panel under it, over it, when the loading screen under the dialog moves.
    engine::Color linkColor{255, 201, 51, 254};
    Action callback;
};

} // namespace game
