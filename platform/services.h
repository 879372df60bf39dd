#pragma once
// The two outside effects the layer offers: a modal message and opening a web
// page. Both go through the runtime, so tests and tools can catch them.
#include "component.h"

#include <QString>
#include <QUrl>

namespace platform {

// Shows the text in a modal message box (or hands it to the runtime's sink).
void ShowMessage(Runtime& runtime, const QString& text);
// Opens an http or https address in the desktop's browser without waiting;
// any other scheme is refused. Returns whether it was handed over.
bool OpenWebPage(Runtime& runtime, const QUrl& url);
// The desktop implementations used by the program.
void InstallDesktopServices(Runtime& runtime);

// Measures text as drawn: a bitmap whose canvas has a font.
class TBitmap {
public:
    struct TCanvasFont {
        QString Family;
        double Size = 12;
    };
    class TTextCanvas {
    public:
        TCanvasFont Font;
        double TextWidth(const QString& text) const;
    };
    TTextCanvas Canvas;
};

}  // namespace platform
