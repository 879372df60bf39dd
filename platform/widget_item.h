#pragma once
// A Qt widget drawn in the scene by an item of its own. The widget is never
// shown, so it gets no native window: embedding it through a proxy made every
// button and slider a hidden window of the display server, made one by one
// (a round trip each) while the window was built. The item draws the widget
// with QWidget::render, keeps the drawing as device pixels until it changes,
// and passes the mouse to it.
#include "kept_frame.h"

#include <QGraphicsItem>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QEvent;

namespace platform {

class WidgetItem final : public QGraphicsItem, public RedrawCount {
public:
    // Takes the widget (which has no parent and is never shown).
    WidgetItem(QGraphicsItem* parent, QWidget* widget);
    // Makes the widget when it is first needed: drawn, handed an event or
    // asked for. A window holds many buttons it does not show at first (the
    // other digit counts' patterns); each costs a widget only once it shows.
    WidgetItem(QGraphicsItem* parent, std::function<QWidget*()> make);
    ~WidgetItem() override;
    QWidget* Widget() const;
    bool HasWidget() const { return widget_ != nullptr; }
    // The item's size; the widget gets the nearest whole pixels.
    void Resize(double width, double height);
    // The widget's look may have changed (its text, value or font).
    void WidgetChanged()
    {
        CountRedraw();
        update();
    }
    // Told, before the widget is drawn, how many device-independent pixels of
    // the window a unit of the scene takes (1 at the layout's own size).
    std::function<void(double scale)> beforePaint;

    QRectF boundingRect() const override;
    bool CutsExactly() const override { return true; }  // a copy of the cached drawing
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void Adopt(QWidget* widget) const;
    void Send(QEvent& event);
    void Leave(QPointF at);
    mutable std::function<QWidget*()> make_;
    mutable std::unique_ptr<QWidget> widget_;
    QSizeF size_;
    std::optional<QSize> wholeSize_;  // the widget's, once the item was sized
};

}  // namespace platform
