#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

#include <memory>

namespace engine {

/// Paints the pictures that are its children, when the renderer is the software one, as one picture made at the
/// screen's pixels while they show, and then only copied: turned pictures, such as the strokes of a pay line, are
/// sampled through their transform for every pixel that they cover, in every frame in which any part of them is
/// repainted. The copy is cut into bands across, so that it keeps little more than the pixels that the pictures
/// cover and what changes with it is repainted in as little. The children are images stretched over their items,
/// in the order in which they are stacked; they paint nothing themselves. The pictures of one `z` are one layer, copied
/// by itself: faded, a layer is see-through as a whole and not picture by picture, so that where pictures of one layer
/// overlap the one behind no longer shows through the one in front. The copy is let go of while the group is hidden or
/// wholly see-through. Private to the engine.
class FlatGroup : public QQuickItem {
    Q_OBJECT

public:
    explicit FlatGroup(QQuickItem* parent = nullptr);
    ~FlatGroup() override;

    /// One child as the renderer would paint it.
    struct Picture;
    /// What the nodes of one set of pictures share.
    struct Pictures;

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    class Band;

    /// Whether it paints its children, and whether it shows.
    bool Ours() const;
    void Watch(QQuickItem* child);
    /// Takes over the children's painting, or gives it back, and shows or hides its own.
    void Refresh();
    Q_SLOT void Changed();
    std::shared_ptr<const Pictures> Collect() const;
    /// Since its node was last made.
    bool m_changed = true;
    bool m_watching = false;
};

} // namespace engine
