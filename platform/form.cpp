#include "form.h"

#include "fonts.h"
#include "form_window.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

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
    setBackgroundBrush(Qt::white);
}

bool FormWindow::event(QEvent* event)
{
    // A window manager may never activate the window (a bare X server); the
    // first show counts as an activation too. Handlers that must run once
    // guard themselves.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) form_.Activate();
    return QGraphicsView::event(event);
}

TForm::TForm(TComponent* owner) : TControl(owner), scene_(std::make_unique<QGraphicsScene>())
{
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);  // almost everything moves
    scene_->addItem(Item());
    SetClientSize(640, 480);
}

TForm::~TForm()
{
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
    scene_->setSceneRect(0, 0, width, height);
    if (window_) window_->setFixedSize(width, height);
}

void TForm::Activate()
{
    if (OnActivate) OnActivate(this);
}

void TForm::Show()
{
    if (!window_) {
        window_ = std::make_unique<FormWindow>(*this, scene_.get());
        window_->setWindowTitle(caption_);
        window_->setFixedSize(ClientWidth(), ClientHeight());
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window_->move(area.center() - QPoint(ClientWidth() / 2, ClientHeight() / 2));
        }
    }
    window_->show();
}

QWidget* TForm::Window() const { return window_.get(); }

void TForm::Close()
{
    if (window_) window_->close();
}

QImage TForm::RenderToImage(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    SetImageDpi(image);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene_->render(&painter, QRectF(0, 0, size.width(), size.height()), QRectF(0, 0, Width(), Height()),
                   Qt::KeepAspectRatio);
    return image;
}

}  // namespace platform
