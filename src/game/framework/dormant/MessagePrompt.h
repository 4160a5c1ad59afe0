/*
 * Fills a text panel and then switches it on.
 */
#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A plain panel of text.
class MessagePrompt final : public engine::Behaviour {
public:
    void Show(std::string_view message) const { ShowWithSize(message, 72); }
    void SetString(std::string_view message) const { text.SetText(message); }

    // Text and size are set before activation, so the panel does not appear with its earlier
    // content. `SetString` alone leaves size and visibility unchanged.
    void ShowWithSize(std::string_view message, int textSize) const
    {
        SetString(message);
        text.SetFontSize(textSize);
        SetActive(true);
    }

private:
    engine::Text text = Child("text");
};

} // namespace game
