// tarnby-fonts: which installed faces draw the program's texts on this
// machine. For each font name the program uses it prints one line: the name,
// the face that draws its Traditional Chinese, and the face that draws its
// digits, as the program's own fonts would (substitutions and fallbacks
// included); "none" where no installed face draws them. A classroom PC can be
// checked with it before a lesson: the exit code is 1 when a font lacks a face.
#include "platform/display_setup.h"
#include "platform/font_coverage.h"
#include "platform/fonts.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc > 1) {
        std::fprintf(stderr, "usage: tarnby-fonts (no arguments)\n");
        return 2;
    }
    platform::PrepareHeadlessDisplay();
    QGuiApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    using namespace platform::FontNames;
    QStringList withoutChinese, withoutDigits;
    for (const char* name : {Kai, KaiLatin, MingLiU, InkFree, StyleDefault}) {
        const QString family = QString::fromUtf8(name);
        const QString chinese = platform::FaceDrawing(family, platform::ChineseSample());
        const QString digits = platform::FaceDrawing(family, platform::DigitSample());
        if (chinese.isEmpty()) withoutChinese += family;
        if (digits.isEmpty()) withoutDigits += family;
        std::printf("%s\t%s\t%s\n", name, chinese.isEmpty() ? "none" : qPrintable(chinese),
                    digits.isEmpty() ? "none" : qPrintable(digits));
    }
    std::fflush(stdout);
    if (!withoutChinese.isEmpty())
        std::fprintf(stderr, "tarnby-fonts: no installed face draws the Traditional Chinese of %s; install %s\n",
                     qPrintable(withoutChinese.join(QStringLiteral(", "))),
                     qPrintable(platform::ChineseFontPackages().join(QStringLiteral(" "))));
    if (!withoutDigits.isEmpty())
        std::fprintf(stderr, "tarnby-fonts: no installed face draws the digits of %s; install fonts-comic-neue\n",
                     qPrintable(withoutDigits.join(QStringLiteral(", "))));
    return withoutChinese.isEmpty() && withoutDigits.isEmpty() ? 0 : 1;
}
