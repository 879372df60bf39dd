#include "font_coverage.h"

#include "fonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace platform {

namespace {
const char* const kProgramFonts[] = {FontNames::Kai, FontNames::KaiLatin, FontNames::MingLiU, FontNames::InkFree,
                                     FontNames::StyleDefault};
}  // namespace

QString ChineseSample() { return QString::fromUtf8("加法計算示例數晨光教室"); }
QString DigitSample() { return QStringLiteral("0123456789"); }

QString TextSample(FaceSet faces)
{
    switch (faces) {
    case FaceSet::SimplifiedChinese: return QString::fromUtf8("加法计算示例数晨光教室");
    case FaceSet::Latin: return QStringLiteral("Column Addition: Show working");
    case FaceSet::TraditionalChinese: break;
    }
    return ChineseSample();
}

QString FaceDrawing(const QString& family, const QString& text)
{
    QTextLayout layout(text, MakeFont(family, 24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph 0 is the face's "missing character" box.
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return {};
        // With no font installed at all Qt draws boxes with a face of its own:
        // it has no character map, and no family to ask for.
        const QRawFont face = run.rawFont();
        if (!face.isValid() || face.fontTable("cmap").isEmpty()) return {};
        glyphs += run.glyphIndexes().size();
        if (!faces.contains(face.familyName())) faces += face.familyName();
    }
    if (glyphs < text.size()) return {};
    return faces.join(QStringLiteral(", "));
}

QStringList ChineseFontPackages()
{
    return {QStringLiteral("fonts-arphic-ukai"), QStringLiteral("fonts-arphic-uming"),
            QStringLiteral("fonts-noto-cjk")};
}

QString MissingChineseFaceWarning()
{
    // One font that draws it is enough (the title's font first, whose face the
    // first frame has loaded): every font falls back to the same Chinese faces.
    for (const char* name : kProgramFonts)
        if (!FaceDrawing(QString::fromUtf8(name), ChineseSample()).isEmpty()) return {};
    return QStringLiteral("no installed font draws Traditional Chinese, so the lesson's words show as boxes; "
                          "install the font packages %1")
        .arg(ChineseFontPackages().join(QStringLiteral(" ")));
}

}  // namespace platform
