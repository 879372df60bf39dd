/*
 * Checks each request to show a message, ask a question or open a folder or web page, then passes
 * it to the matching callback in the Runtime. InstallDesktopServices sets all three callbacks to
 * Qt dialogs and the desktop's opener, replacing any set before.
 */
#include "services.h"

#include "fonts.h"
#include "runtime.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void ShowMessage(Runtime& runtime, const QString& text)
{
    if (runtime.messageSink) runtime.messageSink(text);
}

bool AskMessage(Runtime& runtime, const QString& text, const QString& action)
{
    if (runtime.askSink) return runtime.askSink(text, action);
    // With nobody to ask, the text is still shown and the answer counts as "not pressed".
    ShowMessage(runtime, text);
    return false;
}

bool OpenFolder(Runtime& runtime, const QString& path)
{
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir()) return false;
    if (runtime.urlOpener) runtime.urlOpener(QUrl::fromLocalFile(folder.absoluteFilePath()));
    // True means the path is a folder, even when no opener is set.
    return true;
}

bool OpenWebPage(Runtime& runtime, const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // A mailto URL fails on its scheme; an http URL with only a path fails on its empty host.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    if (runtime.urlOpener) runtime.urlOpener(url);
    return true;
}

void InstallDesktopServices(Runtime& runtime, std::function<QString()> title)
{
    // Untitled, a box would be titled with the executable's name.
    auto titleNow = [title] { return title ? title() : QString(); };
    // The title is fetched anew for each box, so a language change shows in the next one.
    runtime.messageSink = [titleNow](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, titleNow(), text, QMessageBox::Ok);
        // exec() runs a nested event loop, so Qt timers can fire before it returns.
        box.exec();
    };
    runtime.askSink = [titleNow](const QString& text, const QString& action) {
        QMessageBox box(QMessageBox::NoIcon, titleNow(), text, QMessageBox::Ok);
        QPushButton* act = box.addButton(action, QMessageBox::ActionRole);
        box.exec();
        // OK or Escape gives a different button, hence false.
        return box.clickedButton() == act;
    };
    // The desktop opens the page or folder; a failure (no browser) is ignored quietly.
    runtime.urlOpener = [](const QUrl& url) { (void)QDesktopServices::openUrl(url); };
}

double TBitmap::TTextCanvas::TextWidth(const QString& text) const
{
    return platform::TextWidth(Font.Family, Font.Size, text);
}

}  // namespace platform
