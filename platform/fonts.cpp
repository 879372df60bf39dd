#include "fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const char* const kTraditionalKai = "AR PL UKai TW";
const char* const kTraditionalMing = "AR PL UMing TW";
// A rounded handwriting face whose digits a child reads without doubt.
const char* const kHandwriting = "Comic Neue";
const char* const kSans = "Liberation Sans";  // metrics close to the style's face
}  // namespace

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(FontNames::InkFree, {kHandwriting, kTraditionalKai});
    QFont::insertSubstitutions(FontNames::Kai, {kTraditionalKai, kTraditionalMing});
    QFont::insertSubstitutions(FontNames::KaiLatin, {kTraditionalKai, kTraditionalMing});
    QFont::insertSubstitutions(FontNames::MingLiU, {kTraditionalMing, kTraditionalKai});
    QFont::insertSubstitutions(FontNames::StyleDefault, {kSans, kTraditionalMing});
}

QFont MakeFont(const QString& family, double pixelSize, int logicalDpi)
{
    // The named family first (where it exists), then its free stand-ins, then
    // a Traditional Chinese face for any character the others lack.
    QStringList families{family};
    families += QFont::substitutes(family);
    families += QString::fromLatin1(kTraditionalMing);
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pixelSize > 0.5 ? pixelSize * 72.0 / logicalDpi : 0.5);
    font.setHintingPreference(QFont::PreferNoHinting);  // smooth growth, no whole-pixel snapping
    return font;
}

void SetImageDpi(QImage& image, int logicalDpi)
{
    const int dotsPerMeter = int(std::lround(logicalDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

namespace {
const QImage& MeasuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        SetImageDpi(image);
        return image;
    }();
    return device;
}
}  // namespace

double TextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font, &MeasuringDevice()).horizontalAdvance(text);
}

QRectF TextBounds(const QFont& font, const QRectF& box, int flags, const QString& text)
{
    return QFontMetricsF(font, &MeasuringDevice()).boundingRect(box, flags, text);
}

namespace {
// Qt turns a font's size into whole pixels (a point size too); the fraction left
// over becomes a scale of the painter.
struct SplitSize {
    double whole;
    double scale;
};
SplitSize Split(double pixelSize)
{
    const double size = std::max(pixelSize, 0.01);
    const double whole = std::max(1.0, std::round(size));
    return {whole, size / whole};
}
QRectF Scaled(const QRectF& r, double s) { return {r.x() * s, r.y() * s, r.width() * s, r.height() * s}; }
}  // namespace

void DrawText(QPainter& painter, const QString& family, double pixelSize, const QRectF& box, int flags,
              const QString& text, int logicalDpi)
{
    const SplitSize size = Split(pixelSize);
    painter.save();
    painter.setFont(MakeFont(family, size.whole, logicalDpi));
    painter.scale(size.scale, size.scale);
    painter.drawText(Scaled(box, 1 / size.scale), flags, text);
    painter.restore();
}

double TextWidth(const QString& family, double pixelSize, const QString& text)
{
    const SplitSize size = Split(pixelSize);
    return TextWidth(MakeFont(family, size.whole), text) * size.scale;
}

QRectF TextBounds(const QString& family, double pixelSize, const QRectF& box, int flags, const QString& text)
{
    const SplitSize size = Split(pixelSize);
    return Scaled(TextBounds(MakeFont(family, size.whole), Scaled(box, 1 / size.scale), flags, text), size.scale);
}

}  // namespace platform
