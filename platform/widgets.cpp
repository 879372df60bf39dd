#include "widgets.h"

#include "fonts.h"

#include "widget_item.h"

#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {
template <class W>
W* SizedByControl(W* widget)
{
    // The control decides the size, even below what the style would suggest.
    widget->setMinimumSize(1, 1);
    return widget;
}

// A button's caption is in the style's face.
QString CaptionFamily() { return QString::fromUtf8(FontNames::StyleDefault); }
QFont CaptionFont(double size) { return MakeFont(CaptionFamily(), size); }

// A push button that can be drawn marked: held in and, where the style takes
// the palette's colours (Fusion), in the program's own blues. The marked
// colours are handed to the style in one palette kept for the button, never
// set as the widget's: every palette set anew is a new one to the style, which
// caches a picture of the button for each (Qt's pixmap cache), so a button
// marked and unmarked all week would fill that cache one picture a time.
class MarkablePushButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void SetMarked(bool on)
    {
        setCheckable(on);
        setChecked(on);
        marked_ = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        if (marked_) option.palette = MarkedPalette();
        QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) markedPalette_.reset();  // made again from the new one
        QPushButton::changeEvent(event);
    }

private:
    const QPalette& MarkedPalette()
    {
        if (!markedPalette_) {
            markedPalette_ = palette();
            markedPalette_->setColor(QPalette::Button, ToQColor(TAlphaColors::LightSteelblue));
            markedPalette_->setColor(QPalette::ButtonText, ToQColor(TAlphaColors::Navy));
        }
        return *markedPalette_;
    }
    bool marked_ = false;
    std::optional<QPalette> markedPalette_;
};
}  // namespace

TButton::TButton(TComponent* owner) : TControl(owner)
{
    widgetItem_ = new WidgetItem(Item(), [this] { return MakeWidget(); });  // owned by the control's item
    widgetItem_->beforePaint = [this](double scale) { FitFont(scale); };
    SetSize(80, 22);
}

QPushButton* TButton::Widget() const { return static_cast<QPushButton*>(widgetItem_->Widget()); }

QWidget* TButton::MakeWidget()
{
    auto* button = SizedByControl(new MarkablePushButton(text_));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(CaptionFont(shownSize_));
    if (marked_) ShowMark(*button);
    QObject::connect(button, &QPushButton::clicked, [this, button] {
        button->setChecked(marked_);  // a click does not toggle the mark
        Click();
    });
    return button;
}

void TButton::ShowMark(QPushButton& button) const { static_cast<MarkablePushButton&>(button).SetMarked(marked_); }

void TButton::SetMarked(bool on)
{
    if (on == marked_) return;
    marked_ = on;
    if (widgetItem_->HasWidget()) ShowMark(*Widget());
    widgetItem_->WidgetChanged();
}

void TButton::SetText(const QString& text)
{
    text_ = text;
    if (widgetItem_->HasWidget()) Widget()->setText(text);
    widgetItem_->WidgetChanged();
}

void TButton::SetFontSize(double size)
{
    size_ = shownSize_ = size;
    if (widgetItem_->HasWidget()) Widget()->setFont(CaptionFont(size));
    widgetItem_->WidgetChanged();
}

void TButton::FitFont(double scale)
{
    double size = size_;
    if (scale > 0 && size_ * scale < kLeastShownFontSize) {
        // Bigger in the scene by as much as the window shrinks it, but never
        // past the button's edges (the style's frame keeps some of it).
        const double room = Width() - 8;
        size = std::min(kLeastShownFontSize / scale, 0.7 * Height());
        const double wide = TextWidth(CaptionFamily(), size, text_);
        if (wide > room && wide > 0) size = std::max(size_, size * room / wide);
    }
    if (std::abs(size - shownSize_) < 0.01) return;
    shownSize_ = size;
    if (widgetItem_->HasWidget())
        Widget()->setFont(CaptionFont(size));  // drawn now, no repaint asked
}

void TButton::SizeChanged() { widgetItem_->Resize(Width(), Height()); }

TTrackBar::TTrackBar(TComponent* owner)
    : TControl(owner), slider_(new QSlider(Qt::Horizontal))
{
    slider_->setFocusPolicy(Qt::NoFocus);
    widgetItem_ = new WidgetItem(Item(), SizedByControl(slider_));  // owned by the control's item
    QObject::connect(slider_, &QSlider::valueChanged, [this](int v) {
        widgetItem_->WidgetChanged();  // a held click on the groove moves it on a timer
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
    widgetItem_->WidgetChanged();
}

void TTrackBar::SizeChanged() { widgetItem_->Resize(Width(), Height()); }

}  // namespace platform
