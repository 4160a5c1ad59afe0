#pragma once

#include <QQuickItem>

namespace engine {

/// Has the software renderer repaint all of its rectangle in every frame while it is `active`, as one rectangle. The
/// renderer keeps the part of the screen to repaint as a list of rectangles, and goes through that list for every item
/// of the scene: under many small parts that move at once, such as a fountain of sparkles, following each of them costs
/// more than painting the whole. It paints nothing itself; put it in front of what it covers. Private to the engine.
class RepaintArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ Active WRITE SetActive NOTIFY activeChanged)

public:
    explicit RepaintArea(QQuickItem* parent = nullptr);

    bool Active() const { return m_active; }
    void SetActive(bool active);

signals:
    void activeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    class Node;

    void Watch();

    bool m_active = true;
    QMetaObject::Connection m_frames;
};

} // namespace engine
