// tarnby-fonts: which installed faces draw the program's texts on this
// machine. For each font name the program uses it prints one line: the name,
// the face that draws the interface's words, and the face that draws its
// digits, as the program's own fonts would (substitutions and fallbacks
// included); "none" where no installed face draws them. Without arguments it
// checks the Traditional Chinese interface; `--lang en` or `--lang zh_CN` the
// English or Simplified Chinese one (their faces), `--lang all` each in turn,
// a line naming the language before each. A classroom PC can be checked with
// it before a lesson: the exit code is 1 when a font lacks a face.
#include "lesson/app/interface_language.h"
#include "platform/display_setup.h"
#include "platform/font_coverage.h"
#include "platform/fonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The faces of one language; false when a font lacks one.
bool Report(const tarnby::LanguageInfo& language, bool named)
{
    platform::InstallFontSubstitutions(language.faces);
    if (named) std::printf("[%s] %s\n", language.code, language.name);
    using namespace platform::FontNames;
    const QString sample = platform::TextSample(language.faces);
    QStringList withoutText, withoutDigits;
    for (const char* name : {Kai, KaiLatin, MingLiU, InkFree, StyleDefault}) {
        const QString family = QString::fromUtf8(name);
        const QString text = platform::FaceDrawing(family, sample);
        const QString digits = platform::FaceDrawing(family, platform::DigitSample());
        if (text.isEmpty()) withoutText += family;
        if (digits.isEmpty()) withoutDigits += family;
        std::printf("%s\t%s\t%s\n", name, text.isEmpty() ? "none" : qPrintable(text),
                    digits.isEmpty() ? "none" : qPrintable(digits));
    }
    std::fflush(stdout);
    if (!withoutText.isEmpty()) {
        if (language.faces == platform::FaceSet::Latin)
            std::fprintf(stderr, "tarnby-fonts: no installed face draws the English of %s; install fonts-dejavu-core\n",
                         qPrintable(withoutText.join(QStringLiteral(", "))));
        else
            std::fprintf(stderr, "tarnby-fonts: no installed face draws the %s of %s; install %s\n",
                         language.faces == platform::FaceSet::SimplifiedChinese ? "Simplified Chinese"
                                                                                 : "Traditional Chinese",
                         qPrintable(withoutText.join(QStringLiteral(", "))),
                         qPrintable(platform::ChineseFontPackages().join(QStringLiteral(" "))));
    }
    if (!withoutDigits.isEmpty())
        std::fprintf(stderr, "tarnby-fonts: no installed face draws the digits of %s; install fonts-comic-neue\n",
                     qPrintable(withoutDigits.join(QStringLiteral(", "))));
    return withoutText.isEmpty() && withoutDigits.isEmpty();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<tarnby::LanguageInfo> languages{tarnby::Describe(tarnby::Language::TraditionalChinese)};
    bool named = false;
    if (argc == 3 && std::strcmp(argv[1], "--lang") == 0 && std::strcmp(argv[2], "all") == 0) {
        languages.assign(tarnby::Languages().begin(), tarnby::Languages().end());
        named = true;
    } else if (argc == 3 && std::strcmp(argv[1], "--lang") == 0 &&
               tarnby::LanguageFromCode(QString::fromLocal8Bit(argv[2]))) {
        languages = {tarnby::Describe(*tarnby::LanguageFromCode(QString::fromLocal8Bit(argv[2])))};
    } else if (argc > 1) {
        std::fprintf(stderr, "usage: tarnby-fonts [--lang zh_TW|en|zh_CN|all]\n");
        return 2;
    }
    platform::PrepareHeadlessDisplay();
    QGuiApplication app(argc, argv);
    bool complete = true;
    for (const tarnby::LanguageInfo& language : languages) complete = Report(language, named) && complete;
    return complete ? 0 : 1;
}
