#include "widgets.h"

#include "fonts.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
QGraphicsProxyWidget* Embed(QGraphicsItem* parent, QWidget* widget)
{
    auto* proxy = new QGraphicsProxyWidget(parent);  // owned by the control's item
    widget->setAttribute(Qt::WA_NoSystemBackground);
    // The control decides the size, even below what the style would suggest.
    widget->setMinimumSize(1, 1);
    proxy->setWidget(widget);
    proxy->setMinimumSize(1, 1);
    // The style draws a button with gradients and rounded frames, a slow path to
    // take every frame a window is drawn whole (an image of it); the widget is
    // drawn once into device pixels and copied from then on, until it changes.
    proxy->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return proxy;
}
}  // namespace

TButton::TButton(TComponent* owner)
    : TControl(owner), proxy_(nullptr), button_(new QPushButton)
{
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setFont(MakeFont(QString::fromUtf8(FontNames::StyleDefault), 12));
    proxy_ = Embed(Item(), button_);
    QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
    SetSize(80, 22);
}

void TButton::SetText(const QString& text)
{
    text_ = text;
    button_->setText(text);
}

void TButton::SetFontSize(double size)
{
    button_->setFont(MakeFont(QString::fromUtf8(FontNames::StyleDefault), size));
}

void TButton::SizeChanged()
{
    proxy_->resize(Width(), Height());
    button_->resize(int(std::lround(Width())), int(std::lround(Height())));
}

TTrackBar::TTrackBar(TComponent* owner)
    : TControl(owner), proxy_(nullptr), slider_(new QSlider(Qt::Horizontal))
{
    slider_->setFocusPolicy(Qt::NoFocus);
    proxy_ = Embed(Item(), slider_);
    QObject::connect(slider_, &QSlider::valueChanged, [this](int v) {
        if (syncing_) return;
        value_ = v;
        if (OnChange) OnChange(this);
    });
    SetSize(100, 20);
    SyncWidget();
}

void TTrackBar::SetMin(double v)
{
    if (!std::isfinite(v)) return;
    min_ = v;
    max_ = std::max(max_, min_);
    SetValue(value_);
}

void TTrackBar::SetMax(double v)
{
    if (!std::isfinite(v)) return;
    max_ = v;
    min_ = std::min(min_, max_);
    SetValue(value_);
}

void TTrackBar::SetValue(double v)
{
    if (!std::isfinite(v)) return;
    value_ = std::clamp(v, min_, max_);
    SyncWidget();
}

void TTrackBar::SyncWidget()
{
    syncing_ = true;
    slider_->setRange(int(std::lround(min_)), int(std::lround(max_)));
    slider_->setValue(int(std::lround(value_)));
    syncing_ = false;
}

void TTrackBar::SizeChanged()
{
    proxy_->resize(Width(), Height());
    slider_->resize(int(std::lround(Width())), int(std::lround(Height())));
}

}  // namespace platform
