/*
 * Pure geometry for showing a design of one size in a window or screen of another, with its
 * proportions kept.
 */
#include "window_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

QTransform FitTransform(const QRectF& shown, const QSizeF& window)
{
    if (shown.isEmpty() || window.isEmpty()) return {};
    const double scale = std::min(window.width() / shown.width(), window.height() / shown.height());
    const double left = (window.width() - shown.width() * scale) / 2;
    const double top = (window.height() - shown.height() * scale) / 2;
    // The calls apply to a point from last to first: the part's corner goes to the origin, then is
    // scaled, then centred. A part of 200x100 in a 400x400 window gets scale 2 and a top margin of
    // 100.
    return QTransform::fromTranslate(left, top).scale(scale, scale).translate(-shown.left(), -shown.top());
}

QSize OpeningSize(QSize design, QSize available)
{
    if (available.isEmpty() || (design.width() <= available.width() && design.height() <= available.height()))
        return design;
    const QSize fitted = design.scaled(available, Qt::KeepAspectRatio);
    // The design is the final bound, so a form designed smaller than kSmallestWindow is not
    // enlarged to it.
    return fitted.expandedTo(kSmallestWindow).boundedTo(design);
}

std::optional<QRect> FittedClientArea(QRect client, QMargins frame, QRect available)
{
    if (available.isEmpty() || available.contains(client.marginsAdded(frame))) return std::nullopt;
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size = OpeningSize(client.size(), room);
    const QSize framed = size.grownBy(frame);
    const QPoint corner = available.topLeft() + QPoint((available.width() - framed.width()) / 2,
                                                       (available.height() - framed.height()) / 2);
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

}  // namespace platform
