#pragma once
// How a form, designed at one size, is shown in a window of any size: scaled
// evenly to fill as much of the window as it can, centred, the rest left as
// margins. The window, a picture of the window (tarnby-trace, tests, export)
// and the focus view all use these, so a lesson looks alike in each.
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <optional>

namespace platform {

// Maps the part of the form to be shown (form coordinates) into a window of
// the given client size (its logical pixels): one scale for both axes,
// centred. An empty window or part gives the identity.
QTransform FitTransform(const QRectF& shown, const QSizeF& window);

// The client size a window first opens at: the design size, shrunk with its
// aspect kept to fit the screen's available area when that is smaller.
QSize OpeningSize(QSize design, QSize available);

// Where a window whose frame (title bar, borders) has the given margins stands
// on the available area when, framed, it would overhang it: its client area
// shrunk as OpeningSize does to the area less the frame, the framed window
// centred. Nothing when the framed window is already inside the area.
std::optional<QRect> FittedClientArea(QRect client, QMargins frame, QRect available);

// Below this a window cannot be made: the lesson would be unreadable.
inline constexpr QSize kSmallestWindow{160, 120};

}  // namespace platform
