#include "form.h"

#include "after_first_frame.h"
#include "control_accessibility.h"
#include "fonts.h"
#include "form_window.h"
#include "kept_frame.h"
#include "window_fit.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

namespace platform {

FormWindow::FormWindow(TForm& form, QGraphicsScene* scene) : QGraphicsView(scene), form_(form)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState, false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::white);  // the margins around the fitted form
    setMinimumSize(kSmallestWindow);
    keys_ = std::make_unique<KeyMapFilter>(*this, form_.Keys());
    InstallControlAccessibility();
}

bool FormWindow::event(QEvent* event)
{
    // A window manager may never activate the window (a bare X server); the
    // first show counts as an activation too. Handlers that must run once
    // guard themselves.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) form_.Activate();
    return QGraphicsView::event(event);
}

void FormWindow::SetFullScreen(bool on)
{
    // A hidden window goes on even when the state already matches, so that the show() below is
    // reached.
    if (on == isFullScreen() && isVisible()) return;
    if (on) {
        // Saved only on the way in; a repeated call would otherwise overwrite it with the full
        // screen's geometry.
        if (!isFullScreen()) normalGeometry_ = geometry();
        // The geometry first: setting it clears the full-screen state.
        if (QScreen* s = screen()) setGeometry(s->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
        show();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        if (normalGeometry_.isValid()) setGeometry(normalGeometry_);
    }
}

QRect FormWindow::NormalGeometry() const
{
    if (isFullScreen() && normalGeometry_.isValid()) return normalGeometry_;
    // Qt keeps the geometry from before the window manager maximised it.
    if (isMaximized() || isFullScreen()) return normalGeometry().isValid() ? normalGeometry() : geometry();
    return geometry();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The viewport is the area the form is fitted to. When the form itself caused this resize,
    // SetWindowSize finds the size unchanged and returns.
    form_.SetWindowSize(viewport()->size());
}

void FormWindow::changeEvent(QEvent* event)
{
    QGraphicsView::changeEvent(event);
    // The window manager may leave full screen by itself; the form follows.
    if (event->type() == QEvent::WindowStateChange) form_.SetFullScreen(isFullScreen());
}

void FormScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton) return;
    if (onBareDoubleClick) onBareDoubleClick(event->scenePos());
    event->accept();
}

void FormScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    // A press a control took is the control's (a slider dragged is no swipe).
    strokeFrom_.reset();
    // Only a left press that no control accepted starts a stroke; any other press drops the one
    // before.
    if (!event->isAccepted() && event->button() == Qt::LeftButton) strokeFrom_ = event->scenePos();
}

void FormScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (!strokeFrom_ || event->button() != Qt::LeftButton) return;
    const QPointF stroke = event->scenePos() - *strokeFrom_;
    strokeFrom_.reset();
    // The stroke must be long enough and at least twice as wide as it is high: 200 across and 90
    // down passes the second test (200 >= 180), 200 across and 120 down fails it (200 < 240).
    // Leftward gives -1, rightward 1.
    if (std::abs(stroke.x()) >= kSwipeDistance && std::abs(stroke.x()) >= 2 * std::abs(stroke.y()) && onSwipe)
        onSwipe(stroke.x() < 0 ? -1 : 1);
}

TForm::TForm(TComponent* owner) : TControl(owner), kept_(std::make_unique<KeptFrame>())
{
    auto scene = std::make_unique<FormScene>();
    scene->onBareDoubleClick = [this](QPointF at) {
        // Mapping through the root item undoes the fit, so the handler gets form coordinates
        // whatever the window's size.
        if (OnDoubleClickAt) OnDoubleClickAt(Item()->mapFromScene(at));
    };
    scene->onSwipe = [this](int direction) {
        if (OnSwipe) OnSwipe(direction);
    };
    scene_ = std::move(scene);
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);  // almost everything moves
    scene_->addItem(Item());
    // What lies outside the shown part is neither drawn nor reached by the mouse.
    Item()->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    // The form's own area takes no clicks: a click on no control falls through to it (OnDoubleClickAt).
    SetHitTest(false);
    // This comes last because it ends in Refit, which needs scene_.
    SetClientSize(640, 480);
}

// The cover's item: straight in the scene (window coordinates), above the form.
class TForm::WindowCover final : public QGraphicsItem {
public:
    explicit WindowCover(TForm& form) : form_(form)
    {
        setZValue(1);  // the form's root stands at 0
        setVisible(false);
        setAcceptedMouseButtons(Qt::AllButtons);
    }
    void SetPainter(CoverPainter paint)
    {
        paint_ = std::move(paint);
        // An empty painter hides the cover, and a hidden item takes no mouse events, so the
        // controls beneath can be clicked again.
        setVisible(bool(paint_));
        update();
    }
    bool Shown() const { return bool(paint_); }
    void SetWindow(QRectF window)
    {
        if (window == window_) return;
        // Qt must hear of the change while boundingRect still returns the old area, or that area
        // may not be repainted.
        prepareGeometryChange();
        window_ = window;
    }
    // The window is a parameter because Render also draws the cover into images of other sizes
    // than window_.
    void Paint(QPainter& painter, QRectF window) const
    {
        if (paint_) paint_(painter, window);
    }
    QRectF boundingRect() const override { return window_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { Paint(*painter, window_); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->accept();
        if (form_.OnCoverClicked) form_.OnCoverClicked();
    }
    // Accepted here so that FormScene does not take it for a double click on the bare form.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }

private:
    TForm& form_;
    CoverPainter paint_;
    QRectF window_;
};

// The cover is made at the first painter and then kept; the scene owns it. It gets its size here
// because Refit only updates a cover that already exists.
void TForm::SetCover(CoverPainter paint)
{
    if (!cover_) {
        if (!paint) return;
        cover_ = new WindowCover(*this);
        scene_->addItem(cover_);
        const QSize size = WindowSize();
        cover_->SetWindow(QRectF(0, 0, size.width(), size.height()));
    }
    cover_->SetPainter(std::move(paint));
}

bool TForm::Covered() const { return cover_ && cover_->Shown(); }

TForm::~TForm()
{
    // The order matters: the view goes first because it uses both the scene and this form, then
    // the components. The root item is taken out last, since a scene deletes the items still in it
    // when it is destroyed.
    window_.reset();
    DestroyComponents();
    if (Item()->scene()) scene_->removeItem(Item());
}

void TForm::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (window_) window_->setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height)
{
    SetSize(width, height);
    Refit();
}

// Until a window size is known the client size stands in, so a form that was never shown can still
// be fitted and rendered.
QSize TForm::WindowSize() const { return windowSize_.isEmpty() ? QSize(ClientWidth(), ClientHeight()) : windowSize_; }

void TForm::SetWindowSize(QSize size)
{
    if (size.isEmpty() || size == windowSize_) return;
    // Stored before the window is resized: the resize event calls back into this method, which
    // then finds the size equal and returns.
    windowSize_ = size;
    if (window_ && window_->viewport()->size() != size) window_->resize(size);
    Refit();
}

void TForm::SetFullScreen(bool on)
{
    if (on == fullScreen_) return;
    // Set before the window is told, so that its state-change event finds nothing left to do.
    // Without a window the wish is only remembered, and Show carries it out.
    fullScreen_ = on;
    if (window_ && window_->isFullScreen() != on) window_->SetFullScreen(on);
}

void TForm::ShowOnly(std::vector<TControl*> controls, double margin)
{
    // The pointers are not owned and are read again at every refit and render, so the controls
    // must live until another call replaces the list.
    shownControls_ = std::move(controls);
    shownMargin_ = shownControls_.empty() ? 0 : margin;
    Refit();
}

QRectF TForm::ShownRect() const
{
    const QRectF whole = LocalRect();
    if (shownControls_.empty()) return whole;
    // Starts null, which a union ignores, so the form's origin is not drawn into the result.
    QRectF r;
    for (const TControl* c : shownControls_)
        r |= QRectF(c->Item()->mapToItem(Item(), QPointF(0, 0)), QSizeF(c->Width(), c->Height()));
    // The margin stops at the form's edges: a control from x 10 to 110 with margin 20 gives -10 to
    // 130, cut to 0 to 130.
    return r.adjusted(-shownMargin_, -shownMargin_, shownMargin_, shownMargin_).intersected(whole);
}

QTransform TForm::WindowTransform() const { return FitTransform(ShownRect(), QSizeF(WindowSize())); }

void TForm::Refit()
{
    GeometryChanging();  // the shown part is the root's bounds and clip
    const QSize size = WindowSize();
    Item()->setTransform(WindowTransform());
    // The scene rectangle is the window's own, so the view has nothing to scroll and scene
    // coordinates are window coordinates.
    scene_->setSceneRect(0, 0, size.width(), size.height());
    if (cover_) cover_->SetWindow(QRectF(0, 0, size.width(), size.height()));
}

void TForm::Activate()
{
    if (OnActivate) OnActivate(this);
}

void TForm::Show()
{
    std::optional<QRect> fitInto;  // the area a first opening stays within, frame and all
    if (!window_) {
        window_ = std::make_unique<FormWindow>(*this, scene_.get());
        window_->setWindowTitle(caption_);
        QSize size(ClientWidth(), ClientHeight());
        if (openingGeometry_.isValid()) {
            size = openingGeometry_.size();
            window_->setGeometry(openingGeometry_);
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            size = OpeningSize(size, area.size());
            window_->resize(size);
            window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
            fitInto = area;
        } else {
            window_->resize(size);
        }
        SetWindowSize(size);
    }
    if (fullScreen_) {
        window_->SetFullScreen(true);
        return;
    }
    window_->show();
    // The frame is known once the window manager has framed the window: a
    // frame that pushes the window off the area shrinks it to fit.
    if (fitInto) AfterFirstFrame(*window_, [this, area = *fitInto] { FitFrameInto(area); });
}

void TForm::FitFrameInto(QRect area)
{
    if (!window_ || window_->isFullScreen() || window_->isMaximized()) return;
    const QRect client = window_->geometry();
    const QRect framed = window_->frameGeometry();
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(), framed.right() - client.right(),
                         framed.bottom() - client.bottom());
    if (const auto fitted = FittedClientArea(client, frame, area)) window_->setGeometry(*fitted);
}

QWidget* TForm::Window() const { return window_.get(); }

QRect TForm::NormalGeometry() const { return window_ ? window_->NormalGeometry() : QRect(); }

void TForm::Close()
{
    if (window_) window_->close();
}

QImage TForm::RenderToImage(QSize windowSize, double devicePixelRatio) const
{
    return Render(windowSize, devicePixelRatio, Drawing::Kept).image;
}

RenderedPicture TForm::RenderChangesToImage(QSize windowSize, double devicePixelRatio) const
{
    return Render(windowSize, devicePixelRatio, Drawing::KeptTellingChanges);
}

QImage TForm::RenderWholeToImage(QSize windowSize, double devicePixelRatio) const
{
    return Render(windowSize, devicePixelRatio, Drawing::Whole).image;
}

RenderedPicture TForm::Render(QSize windowSize, double devicePixelRatio, Drawing drawing) const
{
    // Written as !(x > 0) so that a NaN ratio is refused too; the result is then an empty picture.
    if (windowSize.isEmpty() || !(devicePixelRatio > 0)) return {};
    // Rounded to the nearest pixel, halves up: 101 by 51 at ratio 1.5 is 151.5 by 76.5, which
    // gives 152 by 77.
    const QSize pixels(int(std::lround(windowSize.width() * devicePixelRatio)),
                       int(std::lround(windowSize.height() * devicePixelRatio)));
    // The shown part, from where it stands in the scene to where a window of
    // this size would put it: the same place when the sizes agree.
    const QRectF shown = ShownRect();
    const QRectF source = WindowTransform().mapRect(shown);
    const QRectF target = FitTransform(shown, QSizeF(windowSize)).mapRect(shown);
    // The cover is drawn over the whole picture, not fitted with the form;
    // what it hides is not kept.
    if (Covered()) {
        kept_->Forget();
        // Hidden while the scene is drawn, or it would be painted there at the current window's
        // size; it is painted afterwards at the size asked for.
        cover_->setVisible(false);
        QImage image = DrawWholeScene(*scene_, pixels, devicePixelRatio, target, source);
        cover_->setVisible(true);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        cover_->Paint(painter, QRectF(QPointF(0, 0), QSizeF(windowSize)));
        // The painter lets go of the image before it is copied into the result.
        painter.end();
        return {image, QRegion(image.rect())};
    }
    if (drawing == Drawing::Whole) {
        QImage image = DrawWholeScene(*scene_, pixels, devicePixelRatio, target, source);
        // The whole picture is reported as changed, and the kept frame is neither used nor updated
        // here.
        return {image, QRegion(image.rect())};
    }
    // Only this path draws through the kept frame; the last argument asks for the changed region
    // as well.
    return kept_->Render(*Item(), pixels, devicePixelRatio, target, source, drawing == Drawing::KeptTellingChanges);
}

}  // namespace platform
