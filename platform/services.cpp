#include "services.h"

#include "fonts.h"
#include "runtime.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace platform {

void ShowMessage(Runtime& runtime, const QString& text)
{
    if (runtime.messageSink) runtime.messageSink(text);
}

bool OpenWebPage(Runtime& runtime, const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    if (runtime.urlOpener) runtime.urlOpener(url);
    return true;
}

void InstallDesktopServices(Runtime& runtime)
{
    runtime.messageSink = [](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
        box.exec();
    };
    // The desktop opens the page; a failure (no browser) is ignored quietly.
    runtime.urlOpener = [](const QUrl& url) { (void)QDesktopServices::openUrl(url); };
}

double TBitmap::TTextCanvas::TextWidth(const QString& text) const
{
    return platform::TextWidth(Font.Family, Font.Size, text);
}

}  // namespace platform
