#include "engine/assets/Sprite.h"

#include "engine/assets/Packs.h"
#include "engine/assets/SpriteProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Qt.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QResource>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::string_view DECODED = "image://sprite/decoded/";
/// Followed by eight hexadecimal digits and the encoded address of the plain sprite.
constexpr std::string_view TINTED = "image://sprite/tinted/";
constexpr std::size_t TINT_DIGITS = 8;
constexpr QSize LARGEST_PICTURE(2048, 2048);
/// Enough to tell whether a picture is damaged.
constexpr QSize TRIAL_SIZE(16, 16);

/// Downloaded pictures stay compressed; only those that show take room.
std::map<std::string, std::weak_ptr<const SpritePixels>> g_decoded;

std::string Untinted(const std::string& url)
{
    return url.starts_with(TINTED) ? QByteArray::fromHex(url.c_str() + TINTED.size() + TINT_DIGITS).toStdString() : url;
}

QImage Multiplied(QImage image, const QColor& tint)
{
    // An opaque picture stays so, which spares the renderer whatever lies behind it.
    image.convertTo(image.hasAlphaChannel() || tint.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int red = tint.red(), green = tint.green(), blue = tint.blue(), alpha = tint.alpha();
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                      qAlpha(pixel) * alpha / 255);
    }
    return image;
}

/// The format that the first bytes show, or none.
QByteArray FormatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return bytes.startsWith("GIF8") ? "gif" : "";
}

/// Told the format and not to guess, Qt does not load all its image plug-ins to ask each before its own readers.
void Tell(QImageReader& reader, const QByteArray& bytes)
{
    const QByteArray format = FormatOf(bytes);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(format.isEmpty());
}

QImage Read(QByteArray bytes, QSize size)
{
    QBuffer file(&bytes);
    QImageReader reader(&file);
    Tell(reader, bytes);
    // A JPEG is quicker to decode small, and an outsize picture is never to be in memory whole.
    if (const QSize whole = reader.size();
        size.width() < whole.width() && (reader.format() == "jpeg" || whole.boundedTo(LARGEST_PICTURE) != whole))
        reader.setScaledSize(size);
    return reader.read();
}

SpritePixels OpenBytes(QByteArray bytes)
{
    QBuffer file(&bytes);
    QImageReader reader(&file);
    Tell(reader, bytes);
    QSize size = reader.size();
    if (size.boundedTo(LARGEST_PICTURE) != size)
        size = size.scaled(LARGEST_PICTURE, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QImage::Format format = reader.imageFormat();
    const bool opaque = format == QImage::Format_RGB32 || format == QImage::Format_RGB888 ||
                        format == QImage::Format_Grayscale8 ||
                        (format == QImage::Format_Invalid && reader.format() == "jpeg");
    return {size, [bytes](QSize wanted) { return Read(bytes, wanted); }, opaque};
}

SpritePixels OpenFile(const QString& path)
{
    const QResource resource(path);
    QByteArray bytes = resource.uncompressedData();
    const std::span stored(resource.data(), static_cast<std::size_t>(resource.size()));
    // A bundle may be unloaded before its picture is decoded.
    if (path.startsWith(":/bundles/"))
        bytes.detach();
    if (bytes.constData() != reinterpret_cast<const char*>(stored.data()))
        packs::ReleasePages(stored.data(), stored.size());
    SpritePixels pixels = OpenBytes(bytes);
    // Decoded, the picture is not read from its pack again for a long while.
    return {pixels.size,
            [decode = std::move(pixels.decode), stored](QSize wanted) {
                QImage image = decode(wanted);
                packs::ReleasePages(stored.data(), stored.size());
                return image;
            },
            pixels.opaque};
}

} // namespace

SpritePixels SpritePixels::Open(const std::string& url)
{
    if (url.starts_with(DECODED)) {
        const auto known = g_decoded[url].lock();
        return known ? *known : OpenBytes({});
    }
    if (!url.starts_with(TINTED))
        return OpenFile(ToQt(url).remove(0, 3)); // "qrc:/a" is the file ":/a"

    const QColor tint('#' + ToQt(url.substr(TINTED.size(), TINT_DIGITS)));
    const SpritePixels plain = Open(Untinted(url));
    return {plain.size, [plain, tint](QSize wanted) { return Multiplied(plain.decode(wanted), tint); },
            plain.opaque && tint.alpha() == 255};
}

Sprite Sprite::Find(std::string_view path)
{
    for (const char* ending : {"png", "jpg"}) {
        if (const std::string file = fmt::format(":/{}.{}", path, ending); QFile::exists(ToQt(file)))
            return {"qrc" + file, nullptr};
    }
    return {};
}

Sprite Sprite::Named(std::string_view path)
{
    Sprite sprite = Find(path);
    if (!sprite)
        ReportDefect(fmt::format("There is no sprite '{}'", path));
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes)
{
    QByteArray data = ToBytes(bytes);
    // Asked to guess, Qt would load all its image plug-ins first, on the thread that waits for the answer.
    if (FormatOf(data).isEmpty())
        return {};
    const auto image = std::make_shared<const SpritePixels>(OpenBytes(data));
    if (image->size.isEmpty() || image->decode(TRIAL_SIZE).isNull())
        return {};

    static std::uint64_t count = 0;
    std::string url = fmt::format("{}{}", DECODED, ++count);
    std::erase_if(g_decoded, [](const auto& entry) { return entry.second.expired(); });
    g_decoded[url] = image;
    return {std::move(url), image};
}

Sprite Sprite::Tinted(Color color) const
{
    std::string plain = Untinted(m_url);
    if (color == Color() || plain.empty())
        return {std::move(plain), m_source};
    return {
        fmt::format("{}{:02x}{:02x}{:02x}{:02x}{}", TINTED, color.a, color.r, color.g, color.b, Strings::ToHex(plain)),
        m_source};
}

Vec2 Sprite::PixelSize() const
{
    const QSizeF size = SpritePixels::Open(m_url).size;
    return {std::max(size.width(), 0.0), std::max(size.height(), 0.0)};
}

} // namespace engine
