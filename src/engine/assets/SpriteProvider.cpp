/*
 * Turns a sprite's address into pixels that are decoded once and shared by the items that ask
 * alike. Requests from Qt's image loader and from items that paint themselves meet in Find, which
 * opens the sprite, picks a size and queues the decoding. Whoever needs the pixels first makes
 * them through Decoding::Result. The maps hold weak pointers and are touched only under
 * m_inUseLock, so pixels last just as long as a factory or a caller holds them.
 */
#include "engine/assets/SpriteProvider.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>

#include <mutex>

namespace engine {

namespace {

constexpr QLatin1String FILES("file");
constexpr int BYTES_PER_PIXEL = 4;
/// Pictures up to this width are cheap, and crisper when the renderer reduces them.
constexpr int SMALL_WIDTH = 256;
/// Pictures are reduced in so many steps, so that items of nearly one size share their pixels.
constexpr int REDUCTION_STEPS = 8;

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QSize DecodedSize(QSize whole, QSize requested)
{
    // A whole size is covered with the proportions kept: 400x200 asked for at 100x100 becomes
    // 200x100.
    if (!requested.isEmpty())
        return whole.scaled(requested, Qt::KeepAspectRatioByExpanding);
    if (requested.width() <= 0 || requested.width() >= whole.width() || whole.width() <= SMALL_WIDTH)
        return whole;
    // Rounds the width up to the next eighth, so the result is never narrower than asked. A
    // 1024x512 sprite wanted 300 wide gives 2399 / 1024 + 1 = 3 steps, thus 384x192; one wanted 10
    // wide counts as 128 and gives one step, 128x64.
    const int steps = (std::max(requested.width(), SMALL_WIDTH / 2) * REDUCTION_STEPS - 1) / whole.width() + 1;
    return (whole * steps / REDUCTION_STEPS).expandedTo({1, 1});
}

} // namespace

class SpriteProvider::Decoding {
public:
    Decoding(std::function<QImage(QSize)> decode, QSize size, QSize whole, bool opaque)
        : m_decode(std::move(decode)), m_size(size), m_whole(whole), m_opaque(opaque)
    {}

    QSize Size() const { return m_size; }
    QSize Whole() const { return m_whole; }
    bool Opaque() const { return m_opaque; }

    const QImage& Result()
    {
        // A second thread that arrives during the decoding waits here, then reads the finished
        // image.
        std::call_once(m_once, [this] {
            m_image = std::exchange(m_decode, nullptr)(m_size);
            m_image.convertTo(m_image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            // The decoder may return the picture at its own size; after this the pixels match
            // Size(), on which the byte count relies.
            m_image = m_image.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
        return m_image;
    }

private:
    std::function<QImage(QSize)> m_decode;
    QSize m_size;
    QSize m_whole;
    bool m_opaque;
    std::once_flag m_once;
    QImage m_image;
};

/// It offers no `image()`, for which Qt would ask at once, only to learn the colour space.
class SpriteProvider::Factory final : public QQuickTextureFactory {
public:
    Factory(std::shared_ptr<Decoding> decoding, QSize whole) : m_decoding(std::move(decoding)), m_whole(whole) {}

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        return window->createTextureFromImage(m_decoding->Result(), QQuickWindow::TextureCanUseAtlas);
    }
    QSize textureSize() const override { return m_whole; }
    int textureByteCount() const override
    {
        return m_decoding->Size().width() * m_decoding->Size().height() * BYTES_PER_PIXEL;
    }

private:
    std::shared_ptr<Decoding> m_decoding;
    QSize m_whole;
};

QUrl SpriteProvider::intercept(const QUrl& url, DataType type)
{
    if (type != UrlString || url.scheme() != "qrc" || !(url.path().endsWith(".png") || url.path().endsWith(".jpg")))
        return url;
    return {QString("image://%1/%2%3").arg(NAME, FILES, url.path())};
}

SpriteProvider* SpriteProvider::Of(const QObject* item)
{
    const QQmlEngine* engine = qmlEngine(item);
    return engine ? dynamic_cast<SpriteProvider*>(engine->imageProvider(NAME)) : nullptr;
}

// The reference points into the decoding, so the caller must hold its shared pointer while
// reading.
const QImage& SpriteProvider::Pixels(Decoding& decoding)
{
    return decoding.Result();
}

QQuickTextureFactory* SpriteProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize)
{
    std::optional<Shared> found = Find(id, [requestedSize](QSize) { return requestedSize; });
    if (!found)
        return nullptr;
    *size = found->whole;
    return new Factory(std::move(found->decoding), found->whole);
}

std::optional<SpriteProvider::Shared> SpriteProvider::Request(const QUrl& url, const Wanted& wanted, bool opaqueToo)
{
    const QUrl ours = intercept(url, UrlString);
    if (ours.scheme() != "image" || ours.host() != NAME)
        return std::nullopt;
    // As Qt makes the address into the id that it asks for.
    std::optional<Shared> found =
        Find(ours.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1), wanted, !opaqueToo);
    return found && !wanted(found->whole).isEmpty() ? found : std::nullopt;
}

QSize SpriteProvider::KnownWhole(const QString& url) const
{
    // Entries are sorted by address, then width, and no width is below 0, so this starts at the
    // first one of the address. Expired ones are passed over.
    for (auto entry = m_inUse.lower_bound({url, 0}); entry != m_inUse.end() && entry->first.first == url; ++entry) {
        if (const auto decoding = entry->second.lock())
            return decoding->Whole();
    }
    return {};
}

std::optional<SpriteProvider::Shared> SpriteProvider::Find(const QString& id, const Wanted& wanted, bool seeThroughOnly)
{
    const QString url = id.startsWith(FILES) ? "qrc:" + QUrl::fromPercentEncoding(id.mid(FILES.size()).toUtf8())
                                             : QString("image://%1/%2").arg(NAME, id);
    std::unique_lock lock(m_inUseLock);
    // Items that show a sprite alike need not read its file again.
    if (const QSize whole = KnownWhole(url); !whole.isEmpty()) {
        // This runs under the lock, which is not recursive, so the callback must not call back
        // into the provider.
        const QSize requested = wanted(whole);
        if (const auto known = m_requested[{url, requested.width(), requested.height()}].lock())
            return known->Opaque() && seeThroughOnly ? Shared{whole, nullptr, true}
                                                     : Shared{whole, known, known->Opaque()};
    }
    lock.unlock();

    SpritePixels pixels = SpritePixels::Open(url.toStdString());
    if (pixels.size.isEmpty())
        return std::nullopt;
    if (pixels.opaque && seeThroughOnly)
        return Shared{pixels.size, nullptr, true};
    const QSize requestedSize = wanted(pixels.size);
    // An item that has no width shows nothing, and will ask again when it is laid out.
    const bool blank = requestedSize.width() == 0;
    const QSize decodedSize = blank ? QSize(0, 1) : DecodedSize(pixels.size, requestedSize);

    lock.lock();
    // The sweep must come before the references below are taken, since erasing an entry would
    // leave them dangling.
    std::erase_if(m_inUse, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(m_requested, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Decoding>& shared = m_inUse[{url, decodedSize.width()}];
    // The lock was free while the sprite was opened, so another thread may have made the same
    // decoding.
    std::shared_ptr<Decoding> decoding = shared.lock();
    std::weak_ptr<Decoding>& asked = m_requested[{url, requestedSize.width(), requestedSize.height()}];
    if (!decoding && blank) {
        // A blank is filed under width 0, which no real decoding has, and is left for its first
        // user to make.
        shared = asked = decoding = std::make_shared<Decoding>(Blank, QSize(1, 1), pixels.size, pixels.opaque);
    } else if (!decoding) {
        shared = asked = decoding =
            std::make_shared<Decoding>(std::move(pixels.decode), decodedSize, pixels.size, pixels.opaque);
        // The task captures a copy of the weak pointer, so a sprite that nobody holds by then is
        // not decoded.
        QThreadPool::globalInstance()->start([shared] {
            if (const auto stillWanted = shared.lock())
                stillWanted->Result();
        });
    }
    // Different requests can round to one width: 300 and 380 both give 384 for a sprite 1024 wide,
    // and each is filed here.
    asked = decoding;
    return Shared{pixels.size, std::move(decoding), pixels.opaque};
}

} // namespace engine
