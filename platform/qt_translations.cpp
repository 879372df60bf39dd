/*
 * Loads Qt's own catalogue for a locale through LoadQtTranslations, which hands back null when
 * none is found; InstallQtTranslations turns that into false.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

std::unique_ptr<QTranslator> LoadQtTranslations(const QLocale& locale)
{
    // "qt" is the catalogue that gathers qtbase and the other modules' texts.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale)
{
    std::unique_ptr<QTranslator> translator = LoadQtTranslations(locale);
    if (!translator) return false;
    // Ownership passes to the application here, so release() below leaves exactly one owner.
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace platform
