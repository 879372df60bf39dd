#pragma once
// The outside effects the layer offers: a modal message, opening a web page
// and opening a local folder. Both go through the runtime, so tests and tools can catch them.
#include "component.h"

#include <QString>
#include <QUrl>

namespace platform {

// Shows the text in a modal message box (or hands it to the runtime's sink).
void ShowMessage(Runtime& runtime, const QString& text);
// The same with a second button beside OK (「打開資料夾」); true when the
// teacher pressed it.
bool AskMessage(Runtime& runtime, const QString& text, const QString& action);
// Opens a folder of this computer in the desktop's file manager without
// waiting, as a file URL (never through a shell); false when the path is no
// folder.
bool OpenFolder(Runtime& runtime, const QString& path);
// Opens an http or https address in the desktop's browser without waiting;
// any other scheme is refused. Returns whether it was handed over.
bool OpenWebPage(Runtime& runtime, const QUrl& url);
// The desktop implementations used by the program; its message boxes are
// titled with title() (the program's name in the interface's language).
void InstallDesktopServices(Runtime& runtime, std::function<QString()> title = {});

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
