#pragma once
// The translators of the interface's language: the program's own catalogue and
// Qt's, installed together and swapped together when the teacher picks another
// language. Installing or removing a translator makes Qt send every widget a
// LanguageChange event, which is how open windows learn of the change.
#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace platform {

class InterfaceTranslators {
public:
    InterfaceTranslators();
    ~InterfaceTranslators();  // removes what it installed
    InterfaceTranslators(const InterfaceTranslators&) = delete;
    InterfaceTranslators& operator=(const InterfaceTranslators&) = delete;

    // Removes the translators installed before, then installs the program's
    // catalogue (a .qm file or resource; empty: the texts as written in the
    // code) and Qt's translations for the locale. False when the catalogue was
    // asked for and could not be loaded; Qt's missing ones leave Qt in English.
    bool Install(const QLocale& locale, const QString& catalogue);

private:
    void Remove();
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace platform
