/*
 * Owns up to two translators and keeps them registered with the application from Install until the
 * next Install or destruction.
 */
#include "interface_translators.h"

#include "qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

InterfaceTranslators::InterfaceTranslators() = default;
InterfaceTranslators::~InterfaceTranslators() { Remove(); }

void InterfaceTranslators::Remove()
{
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    program_.reset();
    qt_.reset();
}

bool InterfaceTranslators::Install(const QLocale& locale, const QString& catalogue)
{
    // Comes before loading, so a catalogue that fails to load leaves the source texts, not the
    // previous language.
    Remove();
    bool loaded = true;
    if (!catalogue.isEmpty()) {
        program_ = std::make_unique<QTranslator>();
        loaded = program_->load(catalogue);
        if (loaded)
            QCoreApplication::installTranslator(program_.get());
        else
            program_.reset();
    }
    // Runs even after a failed catalogue; the result reports the catalogue alone.
    qt_ = LoadQtTranslations(locale);
    if (qt_) QCoreApplication::installTranslator(qt_.get());
    return loaded;
}

}  // namespace platform
