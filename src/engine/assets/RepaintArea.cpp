#include "engine/assets/RepaintArea.h"

#include <QQuickWindow>
#include <QSGRenderNode>

namespace engine {

/// Covers the item and paints nothing.
class RepaintArea::Node final : public QSGRenderNode {
public:
    void SetRect(const QRectF& rect) { m_rect = rect; }
    void render(const RenderState* /*state*/) override {}
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QRectF m_rect;
};

RepaintArea::RepaintArea(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RepaintArea::SetActive(bool active)
{
    if (active == std::exchange(m_active, active))
        return;
    Watch();
    update();
    emit activeChanged();
}

void RepaintArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        Watch();
}

void RepaintArea::Watch()
{
    disconnect(m_frames);
    // Only with the software renderer, and only while it shows: the item is marked changed before each frame is
    // synchronised, so that its node counts as changed in that frame.
    if (m_active && isVisible() && window() &&
        window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        m_frames =
            connect(window(), &QQuickWindow::beforeSynchronizing, this, [this] { update(); }, Qt::DirectConnection);
}

QSGNode* RepaintArea::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    if (!m_active || !window() || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<Node*>(old) : new Node;
    node->SetRect(boundingRect());
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace engine
