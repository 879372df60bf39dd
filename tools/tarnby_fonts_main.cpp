// tarnby-fonts: which installed faces draw the program's texts on this
// machine. For each font name the program uses it prints one line: the name,
// the face that draws its Traditional Chinese, and the face that draws its
// digits, as the program's own fonts would (substitutions and fallbacks
// included). A classroom PC can be checked with it before a lesson.
#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include <cstdio>

namespace {

// The face that draws the first glyph of a text in the program's font.
QString FaceFor(const QString& family, const QString& text)
{
    QTextLayout layout(text, platform::MakeFont(family, 24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QStringLiteral("-") : runs.first().rawFont().familyName();
}

}  // namespace

int main(int argc, char* argv[])
{
    platform::PrepareHeadlessDisplay();
    QGuiApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    using namespace platform::FontNames;
    const QString chinese = QString::fromUtf8("加法計算示例數晨光教室");
    const QString digits = QStringLiteral("0123456789");
    for (const char* name : {Kai, KaiLatin, MingLiU, InkFree, StyleDefault}) {
        const QString family = QString::fromUtf8(name);
        std::printf("%s\t%s\t%s\n", name, qPrintable(FaceFor(family, chinese)), qPrintable(FaceFor(family, digits)));
    }
    return 0;
}
