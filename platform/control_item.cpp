/*
 * Hands the scene's questions about bounds, paint and live state to the control, and turns a left
 * press and release into one click at the release point.
 */
#include "control_item.h"

#include "control.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace platform {

ControlItem::ControlItem(TControl& control) : control_(control)
{
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, false);
    SetInteractive(true);
}

QRectF ControlItem::boundingRect() const { return control_.PaintBounds(); }

void ControlItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    control_.Paint(*painter);
}

bool ControlItem::DrawsLiveState() const { return control_.DrawsLiveState(); }
bool ControlItem::CutsExactly() const { return control_.CutsExactly(); }

void ControlItem::SetInteractive(bool on)
{
    setAcceptHoverEvents(on);
    // With no button accepted, Qt offers a press to whatever lies beneath this item.
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
}

void ControlItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) { control_.MouseEnter(); }
void ControlItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { control_.MouseLeave(); }

// Qt sends the release only to an item that accepted the press, so without this no click would
// arrive.
void ControlItem::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

void ControlItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A release dragged off the control cancels the click.
    if (event->button() == Qt::LeftButton && boundingRect().contains(event->pos()))
        control_.ClickAt(event->pos());
}

}  // namespace platform
