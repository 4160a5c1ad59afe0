#pragma once

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Web.h"

namespace engine {

/// A loaded asset bundle. It is unloaded when the last handle to it, and the last asset taken from it, is gone.
/// Paths have no file ending, and a missing asset is an empty one.
class Bundle {
public:
    Bundle() = default;

    /// Whether a sound copy is in the cache. A bundle is known by the file name at the end of its address.
    static bool IsCached(std::string_view name, int version);
    /// Reads a bundle from the cache; empty when it is not there.
    static Bundle FromCache(std::string_view name, int version);
    /// Checks the bytes against the digest that the app was built with, caches them and loads them.
    static Bundle Store(std::string_view name, int version, std::string_view bytes);

    explicit operator bool() const { return m_mount != nullptr; }

    Sprite LoadSprite(std::string_view path) const;
    Template LoadTemplate(std::string_view path) const;
    /// Clips lie in the bundle's "Audio" folder and go by their name alone.
    AudioClip LoadClip(std::string_view name) const;

private:
    struct Mount;

    std::string FindFile(std::string_view path, std::string_view ending) const;

    std::shared_ptr<const Mount> m_mount;
};

/// Loads a bundle from the cache, or else from its address: HTTPS, or a path in the app's own files.
class BundleRequest {
public:
    BundleRequest(std::string address, int version);

    bool IsDone();
    double Progress() const;
    /// Blocks until it is done.
    void Finish();
    /// Empty until it is done, and after a failure.
    const Bundle& Result() const { return m_bundle; }
    const std::string& Error() const { return m_error; }

private:
    void Accept(std::string_view bytes);

    std::string m_name;
    int m_version;
    std::optional<Transfer> m_transfer;
    Bundle m_bundle;
    std::string m_error;
};

} // namespace engine
