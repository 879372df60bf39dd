#pragma once
// The Graphics View item of a control: it asks the control for its bounds and
// paint, and passes hover and click events back. It holds no state of its own
// but the count of its redraws (kept_frame.h).
#include "kept_frame.h"

#include <QGraphicsItem>

namespace platform {

class TControl;

class ControlItem final : public QGraphicsItem, public RedrawCount {
public:
    explicit ControlItem(TControl& control);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void BoundsChanging() { prepareGeometryChange(); }
    void SetInteractive(bool on);
    bool DrawsLiveState() const override;
    bool CutsExactly() const override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    TControl& control_;
};

}  // namespace platform
