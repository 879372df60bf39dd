#include "fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const char* const kTraditionalKai = "AR PL UKai TW";
const char* const kTraditionalMing = "AR PL UMing TW";
// Where neither AR PL face is installed: Traditional Chinese forms from Noto.
// Without them Qt's own fallback for Han characters may pick a Japanese or
// Simplified face.
const char* const kTraditionalLastResort[] = {"Noto Serif CJK TC", "Noto Sans CJK TC"};
const char* const kSimplifiedKai = "AR PL UKai CN";
const char* const kSimplifiedMing = "AR PL UMing CN";
const char* const kSimplifiedLastResort[] = {"Noto Serif CJK SC", "Noto Sans CJK SC"};
// English: a book face for the titles the Kai and Ming fonts draw.
const char* const kLatinSerif = "DejaVu Serif";
const char* const kLatinSerifOther = "Liberation Serif";
// A rounded handwriting face whose digits a child reads without doubt.
const char* const kHandwriting = "Comic Neue";
const char* const kSans = "Liberation Sans";  // metrics close to the style's face

FaceSet installedFaces = FaceSet::TraditionalChinese;

// The Chinese faces every font falls back to, the preferred first.
QStringList ChineseFallbacks(FaceSet faces)
{
    const bool simplified = faces == FaceSet::SimplifiedChinese;
    QStringList list{QString::fromLatin1(simplified ? kSimplifiedMing : kTraditionalMing),
                     QString::fromLatin1(simplified ? kSimplifiedKai : kTraditionalKai)};
    for (const char* face : simplified ? kSimplifiedLastResort : kTraditionalLastResort)
        list += QString::fromLatin1(face);
    return list;
}
}  // namespace

void InstallFontSubstitutions(FaceSet faces)
{
    const char* const names[] = {FontNames::InkFree, FontNames::Kai, FontNames::KaiLatin, FontNames::MingLiU,
                                 FontNames::StyleDefault};
    for (const char* name : names) QFont::removeSubstitutions(QString::fromUtf8(name));
    installedFaces = faces;
    const bool simplified = faces == FaceSet::SimplifiedChinese;
    const char* const kai = simplified ? kSimplifiedKai : kTraditionalKai;
    const char* const ming = simplified ? kSimplifiedMing : kTraditionalMing;
    QFont::insertSubstitutions(FontNames::InkFree, {kHandwriting, kai});
    if (faces == FaceSet::Latin) {
        for (const char* name : {FontNames::Kai, FontNames::KaiLatin, FontNames::MingLiU})
            QFont::insertSubstitutions(QString::fromUtf8(name), {kLatinSerif, kLatinSerifOther, kTraditionalKai});
    } else {
        QFont::insertSubstitutions(FontNames::Kai, {kai, ming});
        QFont::insertSubstitutions(FontNames::KaiLatin, {kai, ming});
        QFont::insertSubstitutions(FontNames::MingLiU, {ming, kai});
    }
    QFont::insertSubstitutions(FontNames::StyleDefault, {kSans, ming});
}

FaceSet InstalledFaceSet() { return installedFaces; }

QFont MakeFont(const QString& family, double pixelSize, int logicalDpi)
{
    // The named family first (where it exists), then its free stand-ins, then
    // a Chinese face of the interface's forms for any character the others lack.
    QStringList families{family};
    families += QFont::substitutes(family);
    families += ChineseFallbacks(installedFaces);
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

struct KeptTextLayout::Layout {
    // What the layout was made for.
    QString family;
    double wholeSize;
    int logicalDpi;
    QSizeF box;  // in the font's whole-size coordinates
    int flags;
    QString text;
    Qt::LayoutDirection direction;
    // The layout: one line, placed as QPainter::drawText places it.
    QTextLayout layout;
    double height = 0;
    double advance = 0;
    bool usable = false;  // false: DrawText draws this text itself
};

KeptTextLayout::KeptTextLayout() = default;
KeptTextLayout::~KeptTextLayout() = default;
void KeptTextLayout::Clear() { layout_.reset(); }

namespace {
// Text whose drawing by QPainter::drawText(rect, flags, text) is one line
// shaped once: no line breaks, spaces or tabs to wrap or expand, no mnemonics,
// no length variants, nothing clipped.
bool KeepableText(const QString& text, int flags)
{
    if (text.isEmpty() || !(flags & Qt::TextDontClip) || (flags & (Qt::TextJustificationForced | Qt::TextWrapAnywhere |
                                                                   Qt::TextShowMnemonic | Qt::TextHideMnemonic)))
        return false;
    for (QChar c : text)
        if (c.isSpace() || c == QLatin1Char('&') || c.unicode() == 0x9c || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return false;
    return true;
}
}  // namespace

void DrawText(QPainter& painter, const QString& family, double pixelSize, const QRectF& box, int flags,
              const QString& text, int logicalDpi, KeptTextLayout& kept)
{
    const SplitSize size = Split(pixelSize);
    const QRectF r = Scaled(box, 1 / size.scale);
    const Qt::LayoutDirection direction = painter.layoutDirection();
    auto& k = kept.layout_;
    if (!k || k->wholeSize != size.whole || k->logicalDpi != logicalDpi || k->box != r.size() || k->flags != flags ||
        k->direction != direction || k->family != family || k->text != text) {
        k = std::make_unique<KeptTextLayout::Layout>();
        k->family = family;
        k->wholeSize = size.whole;
        k->logicalDpi = logicalDpi;
        k->box = r.size();
        k->flags = flags;
        k->text = text;
        k->direction = direction;
        // As drawText lays it out: the painter's font on its device, left
        // aligned (the box aligns it), wrapped at the box's width if asked.
        const QPaintDevice* device = painter.device();
        const QFont font = device ? QFont(MakeFont(family, size.whole, logicalDpi), device)
                                  : MakeFont(family, size.whole, logicalDpi);
        if (KeepableText(text, flags) && direction != Qt::RightToLeft) {
            QTextOption option;
            option.setTextDirection(direction);
            option.setAlignment(Qt::AlignLeft);
            const bool wrap = flags & Qt::TextWordWrap;
            if (!wrap) option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
            k->layout.setText(text);
            k->layout.setFont(font);
            k->layout.setTextOption(option);
            k->layout.setCacheEnabled(true);
            k->layout.beginLayout();
            QTextLine line = k->layout.createLine();
            if (line.isValid()) {
                line.setLineWidth(wrap ? std::max(0.0, r.width()) : double(0x01000000));
                line.setPosition(QPointF(0, 0));
                // The line's own height, not QTextLine::height(), which rounds it up.
                k->height = line.ascent() + line.descent();
                k->advance = line.horizontalAdvance();
            }
            const bool oneLine = line.isValid() && !k->layout.createLine().isValid();
            k->layout.endLayout();
            k->usable = oneLine;
        }
    }
    if (!k->usable) {
        DrawText(painter, family, pixelSize, box, flags, text, logicalDpi);
        return;
    }
    painter.save();
    painter.scale(size.scale, size.scale);
    double yoff = 0;
    if (flags & Qt::AlignBottom) {
        yoff = r.height() - k->height;
    } else if (flags & Qt::AlignVCenter) {
        yoff = (r.height() - k->height) / 2;
    }
    double xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - k->advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - k->advance) / 2;
    k->layout.lineAt(0).draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    painter.restore();
}

}  // namespace platform
