#include "widget_item.h"

#include <QApplication>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintDevice>
#include <QWidget>
#include <cmath>
#include <utility>

namespace platform {

WidgetItem::WidgetItem(QGraphicsItem* parent, QWidget* widget) : WidgetItem(parent, std::function<QWidget*()>())
{
    Adopt(widget);
}

WidgetItem::WidgetItem(QGraphicsItem* parent, std::function<QWidget*()> make)
    : QGraphicsItem(parent), make_(std::move(make))
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // The style draws a button with gradients and rounded frames, a slow path
    // to take every frame the window is drawn whole (an image of it); the
    // widget is drawn once into device pixels and copied until it changes.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

WidgetItem::~WidgetItem() = default;

QWidget* WidgetItem::Widget() const
{
    if (!widget_ && make_) Adopt(std::exchange(make_, nullptr)());
    return widget_.get();
}

void WidgetItem::Adopt(QWidget* widget) const
{
    widget_.reset(widget);
    widget_->setAttribute(Qt::WA_NoSystemBackground);
    widget_->ensurePolished();
    if (wholeSize_) widget_->resize(*wholeSize_);
}

void WidgetItem::Resize(double width, double height)
{
    prepareGeometryChange();
    size_ = QSizeF(std::max(0.0, width), std::max(0.0, height));
    wholeSize_ = QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
    if (widget_) widget_->resize(*wholeSize_);
}

QRectF WidgetItem::boundingRect() const { return {QPointF(0, 0), size_}; }

void WidgetItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRect area = boundingRect().toAlignedRect();
    if (area.isEmpty()) return;
    if (beforePaint) {
        const QTransform& t = painter->worldTransform();
        beforePaint(std::sqrt(std::abs(t.determinant())));
    }
    // Outside a window (an image, a printer) the widget could draw past its box.
    if (painter->device() && painter->device()->devType() != QInternal::Widget)
        painter->setClipRect(area, Qt::IntersectClip);
    Widget()->render(painter, area.topLeft(), area);
}

QVariant WidgetItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Hidden while the mouse was on it: it is not under the mouse any more.
    if (change == ItemVisibleHasChanged && !value.toBool() && widget_ && widget_->underMouse()) Leave(QPointF(-1, -1));
    return QGraphicsItem::itemChange(change, value);
}

void WidgetItem::Send(QEvent& event)
{
    QApplication::sendEvent(Widget(), &event);
    WidgetChanged();  // the widget has no window to ask for a repaint through
}

void WidgetItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Widget()->setAttribute(Qt::WA_UnderMouse, true);
    QEnterEvent enter(event->pos(), event->scenePos(), event->screenPos());
    Send(enter);
    QHoverEvent hover(QEvent::HoverEnter, event->pos(), event->screenPos(), QPointF(-1, -1), event->modifiers());
    Send(hover);
}

void WidgetItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    QHoverEvent hover(QEvent::HoverMove, event->pos(), event->screenPos(), event->lastPos(), event->modifiers());
    Send(hover);
    QMouseEvent move(QEvent::MouseMove, event->pos(), event->screenPos(), Qt::NoButton, Qt::NoButton,
                     event->modifiers());
    Send(move);
}

void WidgetItem::Leave(QPointF at)
{
    Widget()->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    Send(leave);
    QHoverEvent hover(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), at);
    Send(hover);
}

void WidgetItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) { Leave(event->lastPos()); }

void WidgetItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QMouseEvent press(QEvent::MouseButtonPress, event->pos(), event->screenPos(), event->button(),
                      event->buttons(), event->modifiers());
    Send(press);
    event->accept();  // the moves and the release come here too
}

void WidgetItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QMouseEvent move(QEvent::MouseMove, event->pos(), event->screenPos(), Qt::NoButton, event->buttons(),
                     event->modifiers());
    Send(move);
}

void WidgetItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QMouseEvent release(QEvent::MouseButtonRelease, event->pos(), event->screenPos(), event->button(),
                        event->buttons(), event->modifiers());
    Send(release);
}

}  // namespace platform
