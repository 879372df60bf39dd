#pragma once
// Qt's own texts (the file, print and message dialogs' buttons and labels) in
// the interface's language, from the translations Qt is installed with
// (Debian: qt6-translations-l10n; on Windows, those deployed beside Qt).
#include <QLocale>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace platform {

// Installs Qt's translations for the locale into the application (which owns
// them); false when none are installed for it, and Qt stays in English.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale);
// Qt's translations for the locale, not installed; none when none are installed.
std::unique_ptr<QTranslator> LoadQtTranslations(const QLocale& locale);

}  // namespace platform
