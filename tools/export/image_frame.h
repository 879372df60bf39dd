#pragma once
// A drawn frame handed to FFmpeg without copying its pixels: the AVFrame
// shares the QImage's buffer, read-only, and lets it go when FFmpeg drops its
// last reference. The count of pictures FFmpeg holds this way shows whether a
// writer keeps frames back.
#include "av_common.h"

#include <QImage>

namespace tarnby::exporting::av {

// An AV_PIX_FMT_RGB32 frame over the image's pixels (an opaque frame of
// Format_ARGB32_Premultiplied, whose bytes are that format's).
Frame WrapImage(const QImage& image, int64_t pts);

// How many wrapped pictures FFmpeg holds at this moment, in this process.
int WrappedImagesHeld();

}  // namespace tarnby::exporting::av
