#include "image_frame.h"

#include "export_error.h"

#include <atomic>

namespace tarnby::exporting::av {

namespace {

std::atomic<int> held{0};

void Release(void* opaque, uint8_t*)
{
    delete static_cast<QImage*>(opaque);
    --held;
}

}  // namespace

Frame WrapImage(const QImage& image, int64_t pts)
{
    Frame frame(av_frame_alloc());
    if (!frame) throw ExportError("out of memory");
    auto* shared = new QImage(image);  // shares the pixels; the drawing code makes a new image each frame
    // Read-only: a filter that wants to change the pixels copies them first.
    frame->buf[0] = av_buffer_create(const_cast<uint8_t*>(shared->constBits()), size_t(shared->sizeInBytes()), &Release,
                                     shared, AV_BUFFER_FLAG_READONLY);
    if (!frame->buf[0]) {
        delete shared;
        throw ExportError("out of memory");
    }
    ++held;
    frame->data[0] = frame->buf[0]->data;
    frame->linesize[0] = int(shared->bytesPerLine());
    frame->format = AV_PIX_FMT_RGB32;
    frame->width = shared->width();
    frame->height = shared->height();
    frame->sample_aspect_ratio = AVRational{1, 1};
    frame->pts = pts;
    return frame;
}

int WrappedImagesHeld() { return held.load(); }

}  // namespace tarnby::exporting::av
