#pragma once
// One frame of the export: the window's client area as a window of the
// frame's size shows it (the lesson fitted as on a screen of that size, or
// the grid and the row under it in the focus view), the picture tarnby-trace --window takes.
#include "lesson/uf_Tarnby.h"

#include <QBuffer>
#include <QImage>

namespace tarnby::exporting {

inline QImage DrawFrame(const uf_Tarnby::TfMain& main) { return main.RenderToImage(main.WindowSize()); }

// A frame as PNG bytes, made in memory: the file is written by us, so a full
// disk is told in the tool's one line and never by the PNG library's own.
inline QByteArray PngBytes(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

}  // namespace tarnby::exporting
