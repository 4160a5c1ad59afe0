#include "engine/assets/PixelPicture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <map>
#include <tuple>

namespace engine {

namespace {

/// Pictures that are only this far from the size that they cover stay sharp: a row or a column is left out or doubled.
constexpr int NEARLY = 2;

/// A rectangle on the screen, to whole pixels. Its size does not change as it moves, though its corner is rounded.
QRect Rounded(const QRectF& rect)
{
    return {QPoint(qRound(rect.left()), qRound(rect.top())), QSize(qRound(rect.width()), qRound(rect.height()))};
}

/// The pictures as large as they are shown, shared by the items that show one alike, such as the cells of a row.
std::shared_ptr<const QImage> Scaled(const SpriteProvider::Decoding& decoding, const QImage& pixels, QSize size)
{
    static std::map<std::tuple<const SpriteProvider::Decoding*, int, int>, std::weak_ptr<const QImage>> shown;
    std::weak_ptr<const QImage>& known = shown[{&decoding, size.width(), size.height()}];
    std::shared_ptr<const QImage> scaled = known.lock();
    if (!scaled) {
        std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
        const QSize off = pixels.size() - size;
        const bool nearly = std::abs(off.width()) <= NEARLY && std::abs(off.height()) <= NEARLY;
        scaled = std::make_shared<const QImage>(
            pixels.scaled(size, Qt::IgnoreAspectRatio, nearly ? Qt::FastTransformation : Qt::SmoothTransformation));
        shown[{&decoding, size.width(), size.height()}] = scaled;
    }
    return scaled;
}

} // namespace

void SetHasContents(QQuickItem& item, bool has)
{
    if (item.flags().testFlag(QQuickItem::ItemHasContents) == has)
        return;
    if (!has)
        item.update();
    item.setFlag(QQuickItem::ItemHasContents, has);
    if (has)
        item.update();
}

/// What the renderer holds of one picture, and paints.
class PixelPicture::Node final : public QSGRenderNode {
public:
    Node(QQuickWindow* window, PixelPicture* item) : m_window(window), m_item(item) {}

    void Set(std::shared_ptr<SpriteProvider::Decoding> decoding, QRectF painted, QRectF shown, bool still, bool smooth,
             bool opaque)
    {
        if (decoding != m_decoding)
            m_scaled = nullptr;
        m_decoding = std::move(decoding);
        m_painted = painted;
        m_shown = shown;
        m_still = still;
        m_smooth = smooth;
        m_opaque = opaque;
        m_changed = true;
    }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        const QRegion* clip = state->clipRegion();
        const QTransform transform = matrix()->toTransform();
        // The renderer repaints all of the node's rectangle in a frame in which it changed or moved; in any other, it
        // may repaint a part of it, over what the node painted before. There the picture must come out as it did.
        const bool moved = transform != std::exchange(m_transform, transform);
        const bool whole = std::exchange(m_changed, false) || moved;
        if (!painter || !m_decoding || m_shown.isEmpty() || (clip && clip->isEmpty()))
            return;
        const QImage& pixels = SpriteProvider::Pixels(*m_decoding);
        if (pixels.isNull())
            return;

        // The clip is on the screen, and is all that may be painted.
        painter->setTransform(QTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QImage* copy = nullptr;
        QRect covered;
        if (m_still && transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0) {
            covered = Rounded(transform.mapRect(m_painted));
            copy = Fitted(pixels, covered.size(), {transform.m11(), transform.m22()});
        }
        // A copy of the picture scaled smoothly beforehand does not match, pixel for pixel, the picture scaled as it
        // is painted: it takes the other's place only where it is painted whole, in the next frame.
        if (copy && !m_copied && !whole) {
            copy = nullptr;
            QMetaObject::invokeMethod(m_item, [item = m_item] { item->update(); }, Qt::QueuedConnection);
        }
        m_copied = copy != nullptr;
        if (copy) {
            const QRect visible = covered & Rounded(transform.mapRect(m_shown));
            // Each part of the clip is copied by itself: Qt would go through the whole picture for a clip that is
            // not one rectangle.
            painter->setClipping(false);
            const auto copyPart = [&](const QRect& part) {
                if (const QRect target = visible & part; !target.isEmpty())
                    painter->drawImage(target.topLeft(), *copy, target.translated(-covered.topLeft()));
            };
            if (!clip)
                copyPart(visible);
            for (const QRect& part : clip ? *clip : QRegion())
                copyPart(part);
            return;
        }
        if (clip)
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        // Turned, or changing size: it is scaled as it is painted.
        const QRectF source((m_shown.left() - m_painted.left()) / m_painted.width() * pixels.width(),
                            (m_shown.top() - m_painted.top()) / m_painted.height() * pixels.height(),
                            m_shown.width() / m_painted.width() * pixels.width(),
                            m_shown.height() / m_painted.height() * pixels.height());
        painter->setTransform(transform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
        painter->drawImage(m_shown, pixels, source);
    }

    /// It only paints through the painter, whose state the renderer keeps.
    StateFlags changedStates() const override { return {}; }
    /// An opaque picture covers all of its rectangle, so that the renderer paints nothing behind it. The renderer
    /// itself knows when it is turned or see-through.
    RenderingFlags flags() const override
    {
        return m_opaque && m_still ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
    }
    QRectF rect() const override { return m_shown; }

private:
    /// The picture as large as it covers, or nothing while that size is still changing from frame to frame.
    const QImage* Fitted(const QImage& pixels, QSize size, QSizeF scale)
    {
        if (pixels.size() == size)
            return &pixels;
        if (!m_scaled || m_scaled->size() != size) {
            // A scale that goes on changing, however slowly, would have it scaled again every few frames.
            if (size.isEmpty() || std::exchange(m_lastScale, scale) != scale)
                return nullptr;
            m_scaled = Scaled(*m_decoding, pixels, size);
        }
        return m_scaled.get();
    }

    QQuickWindow* m_window;
    PixelPicture* m_item;
    std::shared_ptr<SpriteProvider::Decoding> m_decoding;
    QRectF m_painted, m_shown;
    bool m_still = true, m_smooth = true, m_opaque = false;
    std::shared_ptr<const QImage> m_scaled;
    QSizeF m_lastScale;
    QTransform m_transform;
    /// Since it last painted: whether it changed, and whether it was copied.
    bool m_changed = true, m_copied = false;
};

PixelPicture::PixelPicture(QQuickItem* parent) : QQuickItem(parent) {}

void PixelPicture::SetSource(const QUrl& source)
{
    if (source != std::exchange(m_source, source))
        Load();
}

void PixelPicture::SetPixels(double pixels)
{
    if (pixels != std::exchange(m_pixels, pixels))
        Load();
}

void PixelPicture::SetFillMode(int mode)
{
    if (mode != std::exchange(m_fillMode, mode))
        Load();
}

void PixelPicture::componentComplete()
{
    QQuickItem::componentComplete();
    Load();
}

void PixelPicture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) {
        disconnect(m_watch);
        if (data.item) {
            m_watch = connect(data.item, &QQuickItem::scaleChanged, this, [this] {
                if (Still() != m_still)
                    update();
            });
        }
    }
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        Load();
}

void PixelPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Load();
}

void PixelPicture::Load()
{
    if (!isComponentComplete())
        return;
    SpriteProvider* sprites = SpriteProvider::Of(this);
    const bool ours = window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
                      sprites && m_fillMode >= Stretch && m_fillMode <= PreserveAspectCrop;
    const auto wanted = [this](QSize whole) {
        const QSizeF painted = Painted(whole).size() * m_pixels;
        return QSize(qRound(painted.width()), qRound(painted.height()));
    };
    // An opaque picture is painted here too, and hides what lies behind it. A cropped one as well: the image crops to
    // whole pixels of the picture and stretches them over the item, so that it scales a full-screen backdrop for every
    // pixel that it repaints.
    std::optional<SpriteProvider::Shared> found = ours ? sprites->Request(m_source, wanted, true) : std::nullopt;
    if (found && !found->decoding)
        found.reset();
    m_whole = found ? found->whole : QSize();
    m_opaque = found && found->opaque;
    m_decoding = found ? std::move(found->decoding) : nullptr;
    SetHasContents(*this, m_decoding != nullptr);
    if (QQuickItem* image = parentItem())
        SetHasContents(*image, !m_decoding);
    update();
    // Without a source there is nothing to decide yet.
    if (const bool painting = m_decoding || (ours && m_source.isEmpty());
        painting != std::exchange(m_painting, painting))
        emit paintingChanged();
}

QRectF PixelPicture::Painted(QSize whole) const
{
    if (whole.isEmpty())
        return {};
    if (m_fillMode == Stretch)
        return boundingRect();
    const QSizeF painted = QSizeF(whole).scaled(
        size(), m_fillMode == PreserveAspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    // An image puts a picture that it fits at whole units.
    const QPointF offset((width() - painted.width()) / 2, (height() - painted.height()) / 2);
    return {m_fillMode == PreserveAspectFit ? QPointF(int(offset.x()), int(offset.y())) : offset, painted};
}

bool PixelPicture::Still() const
{
    return !parentItem() || parentItem()->scale() == 1;
}

QSGNode* PixelPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    if (!m_decoding) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<Node*>(old) : new Node(window(), this);
    m_still = Still();
    const QRectF painted = Painted(m_whole);
    node->Set(m_decoding, painted, painted & boundingRect(), m_still, smooth(), m_opaque);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace engine
