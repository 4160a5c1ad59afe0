#pragma once

#include "engine/assets/SpriteProvider.h"

#include <QQuickItem>
#include <QUrl>

namespace engine {

/// Qt asks an item for its node only while it has contents, and lets go of the node only when an update finds that it
/// has none: cleared without one, the node kept its picture, even in a hidden screen that had let go of its pictures.
/// This marks the item for an update before it gives up its contents.
void SetHasContents(QQuickItem& item, bool has);

/// Paints the `Image` that it fills, in that image's stead, when the renderer is the software one: pixel for pixel
/// where the picture is only moved, so that painting it is a plain copy and not a scaled blend. The image goes on
/// loading and measuring its sprite, which both share. Private to the engine.
class PixelPicture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource)
    /// Of the screen, for each of the item's units.
    Q_PROPERTY(double pixels READ Pixels WRITE SetPixels)
    Q_PROPERTY(int fillMode READ FillMode WRITE SetFillMode)
    /// Whether it paints in the image's stead.
    Q_PROPERTY(bool painting READ Painting NOTIFY paintingChanged)

public:
    /// The values of `Image.fillMode` that it paints; for any other the image paints itself.
    enum Fill { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };

    explicit PixelPicture(QQuickItem* parent = nullptr);

    QUrl Source() const { return m_source; }
    void SetSource(const QUrl& source);
    double Pixels() const { return m_pixels; }
    void SetPixels(double pixels);
    int FillMode() const { return m_fillMode; }
    void SetFillMode(int mode);
    bool Painting() const { return m_painting; }

signals:
    void paintingChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    class Node;

    /// Asks for the picture again, and takes the image's place if it can paint it.
    void Load();
    /// Where the whole picture lies, in the item's own units, for a sprite of that size; it may reach beyond the item.
    QRectF Painted(QSize whole) const;
    /// Whether the image's own scale is at rest, which a throb is not.
    bool Still() const;

    QUrl m_source;
    double m_pixels = 1;
    int m_fillMode = PreserveAspectFit;
    QSize m_whole;
    std::shared_ptr<SpriteProvider::Decoding> m_decoding;
    QMetaObject::Connection m_watch;
    bool m_still = true;
    bool m_opaque = false;
    /// Until it knows better, so that the image does not begin to decode what it may not need.
    bool m_painting = true;
};

} // namespace engine
