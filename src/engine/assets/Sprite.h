#pragma once

#include "engine/core/Types.h"

#include <memory>
#include <string>

namespace engine {

/// A picture. It keeps the bundle or the download that it came from in memory.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string url, std::shared_ptr<const void> source) : m_url(std::move(url)), m_source(std::move(source)) {}

    /// One of the app's own, as in "Sprites/cute01". A missing one is a defect.
    static Sprite Named(std::string_view path);
    /// The same for a path from outside: a missing one is just empty.
    static Sprite Find(std::string_view path);
    /// Empty when the bytes are no picture.
    static Sprite Decode(std::string_view bytes);

    explicit operator bool() const { return !m_url.empty(); }
    bool operator==(const Sprite& other) const { return m_url == other.m_url; }

    /// The same picture multiplied by a colour.
    Sprite Tinted(Color color) const;
    Vec2 PixelSize() const;

    const std::string& Url() const { return m_url; }
    const std::shared_ptr<const void>& Source() const { return m_source; }

private:
    std::string m_url;
    std::shared_ptr<const void> m_source;
};

} // namespace engine
