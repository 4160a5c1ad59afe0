#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QQuickImageProvider>

#include <functional>
#include <map>
#include <memory>

namespace engine {

/// A sprite before it is decoded. Private to the engine.
struct SpritePixels {
    static SpritePixels Open(const std::string& url);

    /// Empty when there is no such picture.
    QSize size;
    /// The picture at that size or its own. May be called on any thread.
    std::function<QImage(QSize)> decode;
};

/// Serves every sprite to the templates. A template learns the size at once; the pixels are decoded on other threads
/// while it is being built, and are waited for when it is first painted. Private to the engine.
class SpriteProvider final : public QQuickImageProvider, public QQmlAbstractUrlInterceptor {
public:
    static constexpr const char* NAME = "sprite";

    SpriteProvider() : QQuickImageProvider(QQuickImageProvider::Texture) {}

    /// Sends the pictures in the app's files and in bundles this way.
    QUrl intercept(const QUrl& url, DataType type) override;
    /// A width alone is the most that will be shown; a whole size is to be covered exactly. To its item a sprite keeps
    /// its own size either way.
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    class Decoding;
    class Factory;

    /// By address and width. Qt itself keeps a copy for each fill mode.
    std::map<std::pair<QString, int>, std::weak_ptr<Decoding>> m_inUse;
};

} // namespace engine
