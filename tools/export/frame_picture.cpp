#include "frame_picture.h"

#include "platform/fonts.h"

#include <QGraphicsScene>
#include <QPainter>

namespace tarnby::exporting {

namespace {

// The source rectangle of the scene scaled to fit the frame and centred in
// it, on white, drawn as the window draws it.
QImage Fit(const uf_Tarnby::TfMain& main, QRectF source, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    platform::SetImageDpi(image);  // text at the window's sizes
    image.fill(Qt::white);
    const QSizeF fitted = source.size().scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    main.Scene()->render(&painter, target, source, Qt::IgnoreAspectRatio);
    return image;
}

}  // namespace

QImage DrawFrame(const uf_Tarnby::TfMain& main, QSize size, bool focus)
{
    if (!focus) {
        const QSize window(main.ClientWidth(), main.ClientHeight());
        if (size == window) return main.RenderToImage(size);  // the window's own size: the snapshot itself
        return Fit(main, QRectF(QPointF(0, 0), QSizeF(window)), size);
    }
    const platform::TControl& grid = *main.paneCAL_Left;
    return Fit(main, QRectF(grid.X(), grid.Y(), grid.Width(), grid.Height()), size);
}

}  // namespace tarnby::exporting
