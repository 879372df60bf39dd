#pragma once
// Where the file dialogs start: for each kind of file, the folder the teacher
// last chose one in, remembered between runs in the settings given. Without
// settings (the tests' lessons, the tools) nothing is remembered and every
// dialog starts where it would have.
#include <QString>

class QSettings;

namespace platform {

class FilePlaces {
public:
    explicit FilePlaces(QSettings* settings = nullptr) : settings_(settings) {}

    // fileName in the folder last used for this kind while that folder still
    // exists; otherwise fileName in `fallback` (no folder: on Windows fileName in
    // the Documents folder, elsewhere fileName alone, and the dialog starts in
    // its own place).
    QString Start(const char* kind, const QString& fileName, const QString& fallback = {}) const;
    // A file of this kind was chosen: its folder is where the next dialog starts.
    void Used(const char* kind, const QString& chosenPath);

private:
    QSettings* settings_;
};

}  // namespace platform
