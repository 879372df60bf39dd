#pragma once
// Which installed faces draw the program's texts, worked out as the program
// draws them (its fonts with their substitutions and fallbacks). A face counts
// only when it has a glyph for every character: Qt's last fallback may be any
// face at all (a math face, say) that draws empty boxes.
#include "fonts.h"

#include <QString>
#include <QStringList>

namespace platform {

// The program's Traditional Chinese and its digits, as samples to check.
QString ChineseSample();
QString DigitSample();
// A sample of the interface's words in a set of faces' writing.
QString TextSample(FaceSet faces);

// The face (or faces, joined by ", ") that draws the whole text in the font
// family; empty when no installed face draws every character of it.
QString FaceDrawing(const QString& family, const QString& text);

// The Debian packages with the faces the program's Chinese maps to.
QStringList ChineseFontPackages();

// One line for standard error when none of the program's fonts can draw its
// Traditional Chinese (the screen would show boxes), naming the font packages
// to install; empty otherwise. Call after InstallFontSubstitutions.
QString MissingChineseFaceWarning();

}  // namespace platform
