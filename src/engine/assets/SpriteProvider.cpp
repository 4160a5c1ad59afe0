#include "engine/assets/SpriteProvider.h"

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
    if (!requested.isEmpty())
        return whole.scaled(requested, Qt::KeepAspectRatioByExpanding);
    if (requested.width() <= 0 || requested.width() >= whole.width() || whole.width() <= SMALL_WIDTH)
        return whole;
    const int steps = (std::max(requested.width(), SMALL_WIDTH / 2) * REDUCTION_STEPS - 1) / whole.width() + 1;
    return (whole * steps / REDUCTION_STEPS).expandedTo({1, 1});
}

} // namespace

/// The pixels of one sprite at one size, made by whichever thread asks first.
class SpriteProvider::Decoding {
public:
    Decoding(std::function<QImage(QSize)> decode, QSize size) : m_decode(std::move(decode)), m_size(size) {}

    QSize Size() const { return m_size; }

    const QImage& Result()
    {
        std::call_once(m_once, [this] {
            m_image = std::exchange(m_decode, nullptr)(m_size);
            m_image.convertTo(m_image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            m_image = m_image.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
        return m_image;
    }

private:
    std::function<QImage(QSize)> m_decode;
    QSize m_size;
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

QQuickTextureFactory* SpriteProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString url = id.startsWith(FILES) ? "qrc:" + QUrl::fromPercentEncoding(id.mid(FILES.size()).toUtf8())
                                             : QString("image://%1/%2").arg(NAME, id);
    SpritePixels pixels = SpritePixels::Open(url.toStdString());
    if (pixels.size.isEmpty())
        return nullptr;
    *size = pixels.size;
    // An item that has no width shows nothing, and will ask again when it is laid out.
    if (requestedSize.width() == 0)
        return new Factory(std::make_shared<Decoding>(Blank, QSize(1, 1)), *size);
    const QSize decodedSize = DecodedSize(pixels.size, requestedSize);

    std::erase_if(m_inUse, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Decoding>& shared = m_inUse[{url, decodedSize.width()}];
    std::shared_ptr<Decoding> decoding = shared.lock();
    if (!decoding) {
        shared = decoding = std::make_shared<Decoding>(std::move(pixels.decode), decodedSize);
        QThreadPool::globalInstance()->start([shared] {
            if (const auto stillWanted = shared.lock())
                stillWanted->Result();
        });
    }
    return new Factory(std::move(decoding), *size);
}

} // namespace engine
