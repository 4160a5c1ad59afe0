#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QQuickImageProvider>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace engine {

/// A sprite before it is decoded. Private to the engine.
struct SpritePixels {
    static SpritePixels Open(const std::string& url);

    /// Empty when there is no such picture.
    QSize size;
    /// The picture at that size or its own. May be called on any thread.
    std::function<QImage(QSize)> decode;
    /// Whether it has no see-through pixels, as its header tells.
    bool opaque = false;
};

/// Serves every sprite to the templates. A template learns the size at once; the pixels are decoded on other threads
/// while it is being built, and are waited for when it is first painted. Private to the engine.
class SpriteProvider final : public QQuickImageProvider, public QQmlAbstractUrlInterceptor {
public:
    static constexpr const char* NAME = "sprite";

    /// The pixels of one sprite at one size, made by whichever thread asks first.
    class Decoding;
    /// The size to decode at, for the sprite's own size.
    using Wanted = std::function<QSize(QSize whole)>;
    /// What an item of that address and source size shows.
    struct Shared {
        /// The sprite's own size, which is its item's implicit size.
        QSize whole;
        std::shared_ptr<Decoding> decoding;
        bool opaque = false;
    };

    SpriteProvider() : QQuickImageProvider(QQuickImageProvider::Texture) {}

    /// The provider of the engine that made `item`, if it is ours.
    static SpriteProvider* Of(const QObject* item);
    /// Waits for the pixels if they are still being decoded. May be called on any thread.
    static const QImage& Pixels(Decoding& decoding);

    /// Sends the pictures in the app's files and in bundles this way.
    QUrl intercept(const QUrl& url, DataType type) override;
    /// A width alone is the most that will be shown; a whole size is to be covered exactly. To its item a sprite keeps
    /// its own size either way.
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
    /// The pixels for an item that paints them itself, for an address that a template may hold, at a size that is to
    /// be covered exactly. Nothing when the address is not one of ours or the picture is missing, and no decoding for
    /// an opaque picture unless `opaqueToo`, since that is better left to an image.
    std::optional<Shared> Request(const QUrl& url, const Wanted& wanted, bool opaqueToo);

private:
    class Factory;

    /// An address with the width and height asked for.
    using Asked = std::tuple<QString, int, int>;

    std::optional<Shared> Find(const QString& id, const Wanted& wanted, bool seeThroughOnly = false);
    /// The size of a sprite that is in use, or none. Needs the lock.
    QSize KnownWhole(const QString& url) const;

    /// By address and width. Qt itself keeps a copy for each fill mode.
    std::map<std::pair<QString, int>, std::weak_ptr<Decoding>> m_inUse;
    /// The same by what was asked for.
    std::map<Asked, std::weak_ptr<Decoding>> m_requested;
    /// Qt asks on its loader thread for what is loaded asynchronously.
    std::mutex m_inUseLock;
};

} // namespace engine
