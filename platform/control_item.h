#pragma once
// The Graphics View item of a control: it asks the control for its bounds and
// paint, and passes hover and click events back. It holds no state of its own.
#include <QGraphicsItem>

namespace platform {

class TControl;

class ControlItem final : public QGraphicsItem {
public:
    explicit ControlItem(TControl& control);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void BoundsChanging() { prepareGeometryChange(); }
    void SetInteractive(bool on);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    TControl& control_;
};

}  // namespace platform
