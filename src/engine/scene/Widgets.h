#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

/// Typed handles to the kit's controls. Each converts from the node that `Child` gives.
namespace engine {

/// A `Label`, or any control with a `text`.
class Text : public Node {
public:
    Text() = default;
    Text(const Node& node) : Node(node) {}

    /// Shows the text as it is. Everything from outside goes through here.
    void SetText(std::string_view text) const;
    /// Shows text with the game's markup: `<color>`, `<size>`, `<b>`, `<i>`, `<u>`, `<font>` and `<link>`.
    /// Outside text that is spliced into it must pass through `EscapeMarkup`.
    void SetMarkup(std::string_view markup) const;
    /// What it reads, without markup.
    std::string GetText() const;
    void SetColor(Color color) const { Set("color", color); }
    void SetFontSize(int size) const { Set("size", size); }
};

std::string EscapeMarkup(std::string_view text);

/// A `Picture`, or any control with a `source`.
class Image : public Node {
public:
    Image() = default;
    Image(const Node& node) : Node(node) {}

    Sprite GetSprite() const;
    /// An empty sprite clears the picture.
    void SetSprite(const Sprite& sprite) const { Set("source", sprite); }
    /// Multiplies the sprite that it shows now by a colour; white restores it.
    void SetTint(Color color) const { SetSprite(GetSprite().Tinted(color)); }
};

/// A `ProgressBar`, or any control with a `fill` from 0 to 1.
class Bar : public Node {
public:
    Bar() = default;
    Bar(const Node& node) : Node(node) {}

    double Fill() const { return GetNumber("fill"); }
    void SetFill(double fill) const { Set("fill", std::clamp(fill, 0.0, 1.0)); }
};

/// Anything built on the kit's `TapArea`. Its signals are "clicked", "pressed" and "released".
class Button : public Node {
public:
    Button() = default;
    Button(const Node& node) : Node(node) {}

    /// A button that is not interactable looks so, and swallows its taps.
    bool IsInteractable() const { return GetBool("interactable"); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    bool IsHeld() const { return GetBool("down"); }
    void SetText(std::string_view text) const { Set("text", text); }
    /// For a `Tab` or a `Toggle`.
    bool IsSelected() const { return GetBool("selected"); }
    void SetSelected(bool selected) const { Set("selected", selected); }
};

/// A `TextField`. Its signals are "edited" and "accepted".
class InputField : public Node {
public:
    InputField() = default;
    InputField(const Node& node) : Node(node) {}

    /// A length limit counts halves of a character that lies beyond the first plane, so it can cut one in two: the
    /// half that is left is not part of the text.
    std::string GetText() const;
    void SetText(std::string_view text) const { Set("text", text); }
};

/// A `ScrollList`: rows go under `Content()`, and it shows its own loading and empty markers.
class ScrollList : public Node {
public:
    ScrollList() = default;
    ScrollList(const Node& node) : Node(node) {}

    Node Content() const { return Child("content"); }
    void Clear() const;
    void SetLoading(bool loading) const { Set("loading", loading); }
    /// From 0 at the start to 1 at the end. The signal "scrolled" tells of a change.
    double ScrollPosition() const { return GetNumber("position"); }
    void SetScrollPosition(double position) const;
};

} // namespace engine
