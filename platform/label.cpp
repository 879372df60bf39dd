#include "label.h"

#include "glow_effect.h"
#include "pixel_cache.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Qt fills glyphs this many device pixels high and larger as outlines (its
// glyph cache's limit), which costs far more than copying them; smaller glyphs
// come from that cache and are blended onto the target with a correction a
// transparent image cannot give, so they are drawn directly. A tenth above the
// limit, so rounding never puts cached glyphs into the image.
constexpr double kOutlineGlyphPixels = 64 * 1.1;
constexpr double kTextInkRoom = 0.25;  // of the font size, around the measured text
constexpr double kTextSpill = 2;       // device pixels of smoothed edge past that

int Dpi(const QPainter& painter)
{
    const QPaintDevice* d = painter.device();
    return d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96;
}
}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetSize(120, 17);
    SetHitTest(false);
}

void TLabel::SetText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    shownText_ = text;
    shownText_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shownText_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    TextChanged();
}

void TLabel::SetFontFamily(const QString& family)
{
    if (family == family_) return;
    family_ = family;
    TextChanged();
}

void TLabel::SetFontSize(double size)
{
    if (!std::isfinite(size) || size == size_) return;
    size_ = std::max(0.0, size);
    TextChanged();
}

void TLabel::SetFontColor(TAlphaColor color)
{
    if (color == color_) return;
    color_ = color;
    Repaint();
}

void TLabel::SetStyledSettings(TStyledSettings s)
{
    styled_ = s;
    TextChanged();
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    TextChanged();
}

void TLabel::SetWordWrap(bool on)
{
    wordWrap_ = on;
    TextChanged();
}

void TLabel::SetHorzAlign(TTextAlign a)
{
    horz_ = a;
    UpdateTextBounds();
    Repaint();
}

void TLabel::SetVertAlign(TTextAlign a)
{
    vert_ = a;
    UpdateTextBounds();
    Repaint();
}

QString TLabel::EffectiveFamily() const
{
    return (styled_ & ssFamily) ? QString::fromUtf8(FontNames::StyleDefault) : family_;
}

double TLabel::EffectiveSize() const { return (styled_ & ssSize) ? kStyleFontSize : size_; }

TAlphaColor TLabel::EffectiveColor() const { return (styled_ & ssFontColor) ? TAlphaColors::Black : color_; }

void TLabel::TextChanged()
{
    GeometryChanging();
    if (autoSize_) FitToText();
    UpdateTextBounds();
    Repaint();
}

void TLabel::UpdateTextBounds()
{
    GeometryChanging();
    halos_.clear();  // a halo is drawn for one layout of the text in its box
    // Measured when next asked for: a label set up in several steps, or one
    // never shown, loads no face for a size nothing draws.
    if (textBounds_) seenBounds_ = *textBounds_;
    textBounds_.reset();
}

const QRectF& TLabel::TextRect() const
{
    // No text, nothing to measure: no face is loaded for it.
    if (!textBounds_)
        textBounds_ = shownText_.isEmpty()
                          ? QRectF()
                          : TextBounds(EffectiveFamily(), EffectiveSize(), LocalRect(), DrawFlags(), shownText_);
    return *textBounds_;
}

void TLabel::FitToText()
{
    // No text: no width, and the height of the line it last measured. Measuring
    // nothing would load a face for it (a hidden note set up at start, say).
    if (shownText_.isEmpty()) {
        SetSize(0, Height());
        return;
    }
    const QRectF r = TextBounds(EffectiveFamily(), EffectiveSize(), QRectF(0, 0, 1e6, 1e6),
                                DrawFlags() & ~Qt::TextWordWrap, shownText_);
    SetSize(r.width(), r.height());  // fractional: a growing font grows the box smoothly
}

int TLabel::DrawFlags() const
{
    int flags = 0;
    switch (horz_) {
    case TTextAlign::Center: flags |= Qt::AlignHCenter; break;
    case TTextAlign::Leading: flags |= Qt::AlignLeft; break;
    case TTextAlign::Trailing: flags |= Qt::AlignRight; break;
    }
    switch (vert_) {
    case TTextAlign::Center: flags |= Qt::AlignVCenter; break;
    case TTextAlign::Leading: flags |= Qt::AlignTop; break;
    case TTextAlign::Trailing: flags |= Qt::AlignBottom; break;
    }
    if (wordWrap_) flags |= Qt::TextWordWrap;
    // Text larger than its box spills over it (PaintBounds covers that) rather than being cut off.
    flags |= Qt::TextDontClip;
    return flags;
}

double TLabel::GetAnimated(TAnimatedProperty p) const
{
    return p == TAnimatedProperty::FontSize ? size_ : TControl::GetAnimated(p);
}

void TLabel::SetAnimated(TAnimatedProperty p, double value)
{
    if (p == TAnimatedProperty::FontSize)
        SetFontSize(value);
    else
        TControl::SetAnimated(p, value);
}

double TLabel::HaloMargin() const
{
    return Effects().empty() ? 0.0 : std::ceil(EffectiveSize() * 0.35) + 4.0;
}

QRectF TLabel::PaintBounds() const
{
    const double m = HaloMargin() + 1;
    const QRectF& text = !textBounds_ && AskedForOldBounds() ? seenBounds_ : TextRect();
    return LocalRect().united(text).adjusted(-m, -m, m, m);
}

const TLabel::Halo& TLabel::HaloFor(TAlphaColor color, double softness, double pixelScale, int dpi)
{
    // The halo is the text dilated by a few pixels in the glow colour and then
    // blurred by a smooth down- and up-scale, made in the device's pixels. It is
    // kept until the text or its place in the box changes, so a steady glow costs
    // one image copy per frame; a growing label makes one per size it passes.
    const double size = EffectiveSize();
    for (const Halo& h : halos_)
        if (h.color == color && h.softness == softness && h.size == size && h.pixelScale == pixelScale) return h;
    constexpr std::size_t kKeptHalos = 4;  // a label has one or two glows; older sizes are not needed again
    if (halos_.size() >= kKeptHalos) halos_.erase(halos_.begin());

    const double margin = HaloMargin();
    const QRectF box = LocalRect();
    const QSize imageSize(int(std::ceil((box.width() + 2 * margin) * pixelScale)),
                          int(std::ceil((box.height() + 2 * margin) * pixelScale)));
    QImage mask(imageSize.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    SetImageDpi(mask, dpi);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(pixelScale, pixelScale);
        p.setPen(ToQColor(color));
        const double spread = std::max(1.5, size * (0.05 + 0.07 * softness));
        const int steps = 12;
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * std::numbers::pi * i / steps;
            DrawText(p, EffectiveFamily(), size,
                     box.translated(margin + spread * std::cos(a), margin + spread * std::sin(a)), DrawFlags(),
                     shownText_, dpi, haloText_);
        }
        DrawText(p, EffectiveFamily(), size, box.translated(margin, margin), DrawFlags(), shownText_, dpi, haloText_);
    }
    // The blur is as wide on a projector as in the window, measured in the label's units.
    const int factor = std::max(2, int(std::lround((2 + 3 * softness) * pixelScale)));
    const QImage small = mask.scaled(std::max(1, mask.width() / factor), std::max(1, mask.height() / factor),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage blurred = small.scaled(mask.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        // Keep a crisp core under the blur so thin strokes get a solid rim.
        QPainter p(&blurred);
        p.setOpacity(0.55);
        p.drawImage(0, 0, mask);
    }
    halos_.push_back({color, softness, size, pixelScale, std::move(blurred), QPointF(-margin, -margin)});
    return halos_.back();
}

void TLabel::Paint(QPainter& painter)
{
    const double opacity = AbsoluteOpacity();
    if (opacity <= 0.0) return;
    const int dpi = Dpi(painter);
    // Moved and evenly scaled (the window, a projector's picture): the halo is
    // made at the device's scale and copied pixel for pixel at the nearest whole
    // pixel. A soft halo half a pixel off looks the same, and a plain copy needs
    // neither filtering nor Qt's worker threads. Rotated or sheared: drawn
    // through the painter's transform.
    const QTransform device = painter.deviceTransform();
    const bool pixelCopy = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22();
    const double pixelScale = pixelCopy ? device.m11() : 1.0;
    for (TGlowEffect* glow : Effects()) {
        if (!glow->Enabled()) continue;
        const Halo& halo = HaloFor(glow->GlowColor(), glow->Softness(), pixelScale, dpi);
        painter.save();
        painter.setOpacity(std::min(1.0, glow->Opacity() * opacity));
        if (pixelCopy) {
            const QPointF at = device.map(halo.origin);
            DrawAtDevicePixel(painter, QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), halo.image);
        } else {
            painter.drawImage(halo.origin, halo.image);
        }
        painter.restore();
    }
    if (shownText_.isEmpty()) return;
    if (EffectiveSize() * pixelScale < kOutlineGlyphPixels) {
        painter.setPen(ToQColor(EffectiveColor(), opacity));
        DrawText(painter, EffectiveFamily(), EffectiveSize(), LocalRect(), DrawFlags(), shownText_, dpi, keptText_);
        return;
    }
    DrawnText now{shownText_, EffectiveFamily(), EffectiveSize(), LocalRect(), DrawFlags(), dpi, EffectiveColor()};
    if (!(now == drawnText_)) {
        drawnText_ = std::move(now);
        textPixels_.Invalidate();
    }
    // Glyphs may reach past their measured box (accents, overhangs): room for them.
    const double room = drawnText_.size * kTextInkRoom;
    textPixels_.Draw(painter, TextRect().united(LocalRect()).adjusted(-room, -room, room, room), opacity, kTextSpill,
                     [this](QPainter& p, double o) {
                         p.setPen(ToQColor(drawnText_.color, o));
                         DrawText(p, drawnText_.family, drawnText_.size, drawnText_.box, drawnText_.flags, drawnText_.text,
                                  drawnText_.dpi, keptText_);
                     });
}

}  // namespace platform
