/*
 * Computes how a form is scaled and centred in a window, and how large that window first opens.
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
    // Qt applies the last call first: the part's corner goes to the origin, then the scale, then
    // the margins. An 800x600 part in a 1000x600 window gets scale 1, left 100 and top 0.
    return QTransform::fromTranslate(left, top).scale(scale, scale).translate(-shown.left(), -shown.top());
}

QSize OpeningSize(QSize design, QSize available)
{
    if (available.isEmpty() || (design.width() <= available.width() && design.height() <= available.height()))
        return design;
    const QSize fitted = design.scaled(available, Qt::KeepAspectRatio);
    // Bounding by the design comes last, so a design smaller than kSmallestWindow is not enlarged.
    return fitted.expandedTo(kSmallestWindow).boundedTo(design);
}

}  // namespace platform
