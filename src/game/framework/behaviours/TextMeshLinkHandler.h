#pragma once

#include "game/framework/Framework.h"

namespace game {

class ITextMeshLinkReceiver {
public:
    virtual ~ITextMeshLinkReceiver() = default;
    virtual void HandleLink(std::string_view id) = 0;
};

/// On a `LinkedBody`: hands a tapped link to the nearest receiver among its ancestors.
class TextMeshLinkHandler final : public engine::Behaviour {
    void Awake() override
    {
        Root().OnText("linkTapped", this, [this](const std::string& id) {
            if (auto* linkReceiver = Root().GetInParents<ITextMeshLinkReceiver>(); linkReceiver && !id.empty())
                linkReceiver->HandleLink(id);
        });
    }
};

} // namespace game
