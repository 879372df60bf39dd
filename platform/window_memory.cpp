/*
 * Carries the window's normal geometry and full-screen state from one run to the next through
 * QSettings. RestorePlace reads the stored rectangle, lets PlaceOnScreens fit it to the present
 * screens and hands the result to the form before it opens. Watch installs an event filter on the
 * form's window, and that filter calls Save on the close event. With null settings reading and
 * saving do nothing.
 */
#include "window_memory.h"

#include "form.h"
#include "settings_file.h"
#include "window_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kFullScreenKey = QStringLiteral("window/fullScreen");
}  // namespace

std::optional<QRect> PlaceOnScreens(QRect remembered, const QList<QRect>& screens)
{
    // A missing or unreadable setting arrives here as an empty rectangle.
    if (remembered.isEmpty()) return std::nullopt;
    const QRect* best = nullptr;
    long long bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect common = remembered.intersected(screen);
        // 1LL widens the product to long long before it is multiplied.
        const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        // Too thin a sliver on a screen could not be grabbed and moved back.
        if (common.width() < kSmallestWindow.width() || common.height() < kSmallestWindow.height()) continue;
        // Strictly greater, so of two screens with equal shares the earlier in the list wins.
        if (area > bestArea) best = &screen, bestArea = area;
    }
    if (!best) return std::nullopt;
    QRect place(remembered.topLeft(), OpeningSize(remembered.size(), best->size()));
    // Wholly on the screen: pushed in from whichever edge it overhangs.
    place.moveRight(std::min(place.right(), best->right()));
    place.moveBottom(std::min(place.bottom(), best->bottom()));
    // Left and top come last, so they win when the place is larger than the screen, as
    // kSmallestWindow can make it: the top left corner stays visible.
    place.moveLeft(std::max(place.left(), best->left()));
    place.moveTop(std::max(place.top(), best->top()));
    return place;
}

WindowMemory::WindowMemory(TForm& form, QSettings* settings) : form_(form), settings_(settings) {}

void WindowMemory::RestorePlace()
{
    if (!settings_) return;
    const QRect remembered = settings_->value(kGeometryKey).toRect();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens += screen->availableGeometry();
    if (const auto place = PlaceOnScreens(remembered, screens)) form_.SetOpeningGeometry(*place);
}

bool WindowMemory::RememberedFullScreen() const
{
    if (!settings_) return false;
    // Only a clear "true": a damaged value never takes the whole screen.
    const QVariant kept = settings_->value(kFullScreenKey);
    // An INI file gives a stored bool back as text, so both forms are accepted.
    if (kept.typeId() == QMetaType::Bool) return kept.toBool();
    return kept.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void WindowMemory::Watch()
{
    // Needs the form's window to exist already; without one no filter is installed.
    if (QWidget* window = form_.Window()) window->installEventFilter(this);
}

void WindowMemory::Save()
{
    if (!settings_ || !form_.Window()) return;
    // A window closed where it opened writes nothing.
    SetIfChanged(*settings_, kGeometryKey, form_.NormalGeometry());
    SetIfChanged(*settings_, kFullScreenKey, form_.FullScreen());
    settings_->sync();
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    // Saved while the window still exists; the event then goes on to it as usual.
    if (event->type() == QEvent::Close && watched == form_.Window()) Save();
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
