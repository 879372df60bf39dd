#pragma once
// One frame of the export: the window's client area as a window of the
// frame's size shows it (the lesson fitted as on a screen of that size, or
// the grid and the row under it in the focus view), the picture tarnby-trace --window takes.
#include "lesson/window/uf_Tarnby.h"

#include <QBuffer>
#include <QImage>

namespace tarnby::exporting {

// With where it differs from the frame drawn before.
inline platform::RenderedPicture DrawFrame(const uf_Tarnby::TfMain& main)
{
    return main.RenderChangesToImage(main.WindowSize());
}

// How hard a PNG is squeezed: Qt's default for a single picture; zlib's
// fastest level for a folder of frames, where compression is almost all the
// time (Qt maps a PNG quality q to zlib level (100 - q) * 9 / 91: 80 is level 1,
// about 1.5 to 2 times as fast as the default for a fifth more bytes).
enum class PngEffort { Default, Fast };
inline constexpr int kFastPngQuality = 80;

// A frame as PNG bytes, made in memory: the file is written by us, so a full
// disk is told in the tool's one line and never by the PNG library's own.
inline QByteArray PngBytes(const QImage& image, PngEffort effort = PngEffort::Default)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", effort == PngEffort::Fast ? kFastPngQuality : -1);
    return buffer.data();
}

}  // namespace tarnby::exporting
