#pragma once
// The on-screen window of a form: a view of its scene, any size. The scene's
// coordinates are the window's; the form's root item carries the fitting.
#include "key_map.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <functional>
#include <optional>
#include <memory>

namespace platform {

class TForm;

class FormWindow final : public QGraphicsView {
public:
    FormWindow(TForm& form, QGraphicsScene* scene);
    TForm& Form() const { return form_; }
    // Full screen on the window's screen, and back to where it was. Without a
    // window manager (a bare X server) the window covers the screen itself.
    void SetFullScreen(bool on);
    // The geometry it has, or goes back to, out of full screen and maximised.
    QRect NormalGeometry() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm& form_;
    std::unique_ptr<KeyMapFilter> keys_;
    QRect normalGeometry_;
};

// The form's scene: a double-click that no control takes goes to the form,
// and so does a sideways stroke that starts where no control takes the press
// (a finger's swipe on a whiteboard, or the mouse's).
class FormScene final : public QGraphicsScene {
public:
    std::function<void(QPointF scenePos)> onBareDoubleClick;
    // -1 leftwards, +1 rightwards.
    std::function<void(int direction)> onSwipe;
    // How far a stroke goes sideways to be a swipe, in window pixels; it must
    // also go at least twice as far sideways as up or down.
    static constexpr double kSwipeDistance = 80;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    std::optional<QPointF> strokeFrom_;
};

}  // namespace platform
