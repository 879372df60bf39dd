/*
 * Picks one of three interface languages and puts it in force. A fixed table ties each language to
 * its code, name, catalogue, locale and fonts, so a code from the command line and one from the
 * settings are matched alike. ChooseLanguage settles on one language, which the caller hands to
 * Use; Use then switches fonts and translators and calls onSwitched at the end.
 */
#include "interface_language.h"

#include "platform/settings_file.h"
#include "platform/terminal_text.h"

#include <QSettings>

namespace tarnby {

namespace {
const char* const kSettingsKey = "interface/language";
const char* const kArgument = "--lang";
}  // namespace

const std::array<LanguageInfo, 3>& Languages()
{
    // LanguageChoice fills its labels by index in this order, and Describe falls back to the first
    // row.
    static const std::array<LanguageInfo, 3> languages{{
        {Language::TraditionalChinese, "zh_TW", "繁體中文", nullptr, QLocale::Chinese, QLocale::TraditionalHanScript,
         QLocale::Taiwan, platform::FaceSet::TraditionalChinese},
        {Language::English, "en", "English", ":/tarnby/i18n/tarnby_en.qm", QLocale::English, QLocale::LatinScript,
         QLocale::HongKong, platform::FaceSet::Latin},
        {Language::SimplifiedChinese, "zh_CN", "简体中文", ":/tarnby/i18n/tarnby_zh_CN.qm", QLocale::Chinese,
         QLocale::SimplifiedHanScript, QLocale::China, platform::FaceSet::SimplifiedChinese},
    }};
    return languages;
}

const LanguageInfo& Describe(Language language)
{
    for (const LanguageInfo& info : Languages())
        if (info.language == language) return info;
    return Languages().front();
}

QLocale LocaleOf(Language language)
{
    const LanguageInfo& info = Describe(language);
    return QLocale(info.qtLanguage, info.script, info.territory);
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    QString normal = code.trimmed();
    // " zh-tw " becomes "zh_tw" and matches "zh_TW"; the whole code must match, so a bare "zh"
    // gives none.
    normal.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const LanguageInfo& info : Languages())
        if (normal.compare(QLatin1String(info.code), Qt::CaseInsensitive) == 0) return info.language;
    return std::nullopt;
}

Language LanguageForLocale(const QLocale& locale)
{
    // Tested first, since the C locale is not Chinese either and the next line would make it
    // English.
    if (locale.language() == QLocale::C) return Language::TraditionalChinese;
    if (locale.language() != QLocale::Chinese) return Language::English;
    // A stated script outranks the place: Simplified script in Hong Kong gives Simplified Chinese.
    if (locale.script() == QLocale::SimplifiedHanScript) return Language::SimplifiedChinese;
    if (locale.script() == QLocale::TraditionalHanScript) return Language::TraditionalChinese;
    const QLocale::Territory place = locale.territory();
    if (place == QLocale::China || place == QLocale::Singapore) return Language::SimplifiedChinese;
    return Language::TraditionalChinese;
}

std::optional<QString> LanguageArgument(const QStringList& arguments)
{
    const QString option = QLatin1String(kArgument);
    const QString withValue = option + QLatin1Char('=');
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The first occurrence decides. A trailing "--lang" yields an empty string rather than
        // none, so LanguageArgumentError can report it.
        if (arguments[i] == option) return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (arguments[i].startsWith(withValue)) return arguments[i].mid(withValue.size());
    }
    return std::nullopt;
}

QString LanguageArgumentError(const QStringList& arguments)
{
    const std::optional<QString> value = LanguageArgument(arguments);
    if (!value || LanguageFromCode(*value)) return {};
    QStringList codes;
    for (const LanguageInfo& info : Languages()) codes += QLatin1String(info.code);
    // Both values go into one arg call, so a "%2" typed by the user is not taken for a
    // placeholder.
    return QStringLiteral("tarnby: --lang %1: not a language of the program; choose one of %2")
        .arg(value->isEmpty() ? QStringLiteral("(nothing)") : platform::TerminalSafe(*value), codes.join(QLatin1Char('|')));
}

Language ChooseLanguage(std::optional<Language> asked, const QSettings* settings, const QLocale& system)
{
    if (asked) return *asked;
    // A key that was never stored reads as an empty string, matches no code and falls through to
    // the locale.
    if (settings)
        if (const std::optional<Language> language =
                LanguageFromCode(settings->value(QLatin1String(kSettingsKey)).toString()))
            return *language;
    return LanguageForLocale(system);
}

InterfaceLanguage::InterfaceLanguage(QSettings* settings) : settings_(settings) {}

void InterfaceLanguage::Use(Language language, bool remember)
{
    const LanguageInfo& info = Describe(language);
    current_ = language;
    platform::InstallFontSubstitutions(info.faces);
    translators_.Install(LocaleOf(language), info.catalogue ? QString::fromLatin1(info.catalogue) : QString());
    if (remember && settings_) platform::SetIfChanged(*settings_, QLatin1String(kSettingsKey), QLatin1String(info.code));
    // Runs last so that the callback finds Current and the translators already switched.
    if (onSwitched) onSwitched();
}

}  // namespace tarnby
