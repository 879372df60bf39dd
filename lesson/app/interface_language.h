#pragma once
// The interface's language: 繁體中文 (the texts as the code writes them), English
// or 简体中文. Chosen by `--lang`, else the teacher's last choice (remembered in
// the settings), else the system's locale; switched at once from the window.
#include "platform/fonts.h"
#include "platform/interface_translators.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QSettings;

namespace tarnby {

enum class Language { TraditionalChinese, English, SimplifiedChinese };

struct LanguageInfo {
    Language language;
    const char* code;       // as --lang and the settings write it: "zh_TW", "en", "zh_CN"
    const char* name;       // in its own words, as the window's choice shows it
    const char* catalogue;  // the program's translations (a resource); none for the source texts
    QLocale::Language qtLanguage;
    QLocale::Script script;
    QLocale::Territory territory;
    platform::FaceSet faces;
};

// In the order the window offers them.
const std::array<LanguageInfo, 3>& Languages();
const LanguageInfo& Describe(Language language);
QLocale LocaleOf(Language language);

// "zh_TW", "en" or "zh_CN" (a hyphen for the underscore, any case); none for
// anything else.
std::optional<Language> LanguageFromCode(const QString& code);

// The system's locale as a teacher expects it read: Chinese in Traditional
// script or of Taiwan, Hong Kong or Macao, and Chinese of no stated script or
// place, as 繁體; Chinese in Simplified script or of the mainland or Singapore as
// 简体; any other language as English; the C locale (no language set at all,
// as on a bare server) as the program's own 繁體.
Language LanguageForLocale(const QLocale& locale);

// The value of `--lang` (or `--lang=`) among the arguments: none when it is
// not given, an empty string when it has no value.
std::optional<QString> LanguageArgument(const QStringList& arguments);
// One line for standard error when `--lang` is given a value that names no
// language; empty when the arguments are fine.
QString LanguageArgumentError(const QStringList& arguments);

// The language asked for on the command line, then the remembered choice,
// then the system's locale.
Language ChooseLanguage(std::optional<Language> asked, const QSettings* settings, const QLocale& system);

// The language in force: the translators installed (the program's own and
// Qt's), the fonts' faces, the choice remembered. Qt tells every widget of a
// switch (LanguageChange); onSwitched re-reads what Qt does not see.
class InterfaceLanguage {
public:
    // Without settings nothing is remembered (the tests' lessons).
    explicit InterfaceLanguage(QSettings* settings = nullptr);

    // Installs the language; remembers it when `remember` is set (the teacher's
    // choice, not the one read from the command line or the locale).
    void Use(Language language, bool remember = false);
    Language Current() const { return current_; }

    std::function<void()> onSwitched;

private:
    QSettings* settings_;
    Language current_ = Language::TraditionalChinese;
    platform::InterfaceTranslators translators_;
};

}  // namespace tarnby
