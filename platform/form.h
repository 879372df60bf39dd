#pragma once
// A form: the client area as the root control of a Graphics View scene. The
// client area is the form's design (its controls stand in its coordinates); a
// window of any size shows it fitted (window_fit.h), drawn afresh at the
// window's scale and the device's pixel ratio. A form that is never shown (the
// timeline's) has a scene and nothing else. Rendering to an image uses the same
// scene and the same fitting as the window.
#include "control.h"
#include "kept_frame.h"
#include "key_map.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

class QGraphicsScene;
class QGraphicsView;
class QWidget;

namespace platform {

// The top-level owner: it owns the forms and frees them, the last created first.
class TApplication : public TComponent {
public:
    explicit TApplication(Runtime& runtime) : TComponent(runtime) {}
    ~TApplication() override { DestroyComponents(); }
};

class FormWindow;

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int ClientWidth() const { return int(Width()); }
    int ClientHeight() const { return int(Height()); }
    void SetClientSize(int width, int height);

    TNotifyEvent OnActivate;
    void Activate();

    // Opens the window, centred on the screen at the client size (shrunk to
    // fit a smaller screen, with its frame) or full screen; it can be resized
    // and maximised.
    void Show();
    // Where the window first opens (its client area on the desktop) instead
    // of centred at the client size; set before Show (window_memory.h).
    void SetOpeningGeometry(QRect geometry) { openingGeometry_ = geometry; }
    // The window's client area as it stands when neither full screen nor
    // maximised: where it goes back to from either.
    QRect NormalGeometry() const;
    QWidget* Window() const;
    void Close();

    // The window's client area in its own (logical) pixels. The window sets it
    // when resized; without a window it is the size pictures are taken at.
    QSize WindowSize() const;
    void SetWindowSize(QSize size);
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);

    // The part of the form the window shows: the whole client area, or some
    // controls alone (the rectangle around them) with a margin around it (the
    // focus view), everything else hidden and out of the mouse's reach. Refit
    // after those controls move or change size.
    void ShowOnly(std::vector<TControl*> controls, double margin);
    void ShowWhole() { ShowOnly({}, 0); }
    const std::vector<TControl*>& ShownControls() const { return shownControls_; }
    QRectF ShownRect() const;
    void Refit();
    // Form coordinates to window coordinates, as the window stands.
    QTransform WindowTransform() const;

    // Keys the window answers whatever control has the focus (key_map.h).
    TKeyMap& Keys() { return keys_; }
    const TKeyMap& Keys() const { return keys_; }
    // A double-click where no control takes it, in form coordinates.
    std::function<void(QPointF)> OnDoubleClickAt;
    // A sideways stroke (a finger's swipe) that began where no control takes
    // the press: -1 leftwards, +1 rightwards.
    std::function<void(int direction)> OnSwipe;

    QRectF PaintBounds() const override { return ShownRect(); }
    bool CutsExactly() const override { return !HasEnabledGlow(); }  // nothing of its own but a glow

    // A cover over the whole window, margins included, above every control
    // and taking every click (a blank screen, a card): drawn by `paint` in
    // window coordinates. An empty function takes the cover away.
    using CoverPainter = std::function<void(QPainter&, QRectF window)>;
    void SetCover(CoverPainter paint);
    bool Covered() const;
    // A click on the cover.
    std::function<void()> OnCoverClicked;

    // The window's client area as a window of `windowSize` (logical pixels)
    // would show it, at a device pixel ratio: an image of round(W x ratio) x
    // round(H x ratio) pixels, drawn at that resolution. The form keeps the
    // picture and draws only what changed since the last one of that size
    // (kept_frame.h); RenderWholeToImage draws everything anew and keeps nothing.
    QImage RenderToImage(QSize windowSize, double devicePixelRatio) const;
    // The same, with where the picture differs from the one rendered before.
    RenderedPicture RenderChangesToImage(QSize windowSize, double devicePixelRatio = 1.0) const;
    QImage RenderWholeToImage(QSize windowSize, double devicePixelRatio) const;
    QImage RenderToImage(QSize windowSize) const { return RenderToImage(windowSize, 1.0); }
    QImage RenderToImage() const { return RenderToImage(WindowSize()); }
    QGraphicsScene* Scene() const { return scene_.get(); }

private:
    // Shrinks and centres the framed window into the area when its frame overhangs it.
    void FitFrameInto(QRect area);

    std::unique_ptr<QGraphicsScene> scene_;
    std::unique_ptr<FormWindow> window_;
    QString caption_;
    QSize windowSize_;  // empty: the client size
    QRect openingGeometry_;  // empty: centred on the primary screen
    bool fullScreen_ = false;
    std::vector<TControl*> shownControls_;
    double shownMargin_ = 0;
    class WindowCover;
    WindowCover* cover_ = nullptr;  // the scene's
    TKeyMap keys_;
    std::unique_ptr<KeptFrame> kept_;  // the last picture rendered
    enum class Drawing { Kept, KeptTellingChanges, Whole };
    RenderedPicture Render(QSize windowSize, double devicePixelRatio, Drawing drawing) const;
};

}  // namespace platform
