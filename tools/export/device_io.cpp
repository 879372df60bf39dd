/*
 * Lets FFmpeg read and write a Qt device through callbacks, with several contexts sharing the one
 * device. Each context owns a cursor holding its own position, and the device is moved there just
 * before every transfer. Failures are noted in the owner, because the callbacks can hand FFmpeg
 * only an error code.
 */
#include "device_io.h"

#include "export_error.h"

#include <cerrno>

namespace tarnby::exporting {

namespace {
constexpr int kBufferSize = 1 << 16;
}

// One context's place in the device.
struct DeviceCursor {
    DeviceOutput& owner;
    qint64 position = 0;

    // Another context may have moved the device since this cursor's last transfer, so its position
    // is restored first.
    bool Seek()
    {
        if (owner.device_.pos() == position || owner.device_.seek(position)) return true;
        owner.failure_ = owner.device_.errorString();
        return false;
    }

    static int Read(void* opaque, uint8_t* buffer, int size)
    {
        auto& c = *static_cast<DeviceCursor*>(opaque);
        if (!c.Seek()) return AVERROR(EIO);
        const qint64 n = c.owner.device_.read(reinterpret_cast<char*>(buffer), size);
        if (n < 0) {
            c.owner.failure_ = c.owner.device_.errorString();
            return AVERROR(EIO);
        }
        // FFmpeg expects the end of the data as this code, not as 0 bytes.
        if (n == 0) return AVERROR_EOF;
        c.position += n;
        return int(n);
    }

    static int Write(void* opaque, uint8_t* buffer, int size)
    {
        auto& c = *static_cast<DeviceCursor*>(opaque);
        if (!c.Seek()) return AVERROR(EIO);
        const qint64 n = c.owner.device_.write(reinterpret_cast<const char*>(buffer), size);
        // A short write counts as a failure, and the position then stays where it was.
        if (n != size) {
            const ExportError failure = WriteError(c.owner.device_, errno);
            c.owner.failure_ = QString::fromStdString(failure.what());
            c.owner.failureKind_ = failure.kind;
            return AVERROR(EIO);
        }
        c.position += n;
        return size;
    }

    // Moves only the cursor; the device follows at the next Read or Write. With position 100,
    // SEEK_CUR and 20 give 120.
    static int64_t SeekTo(void* opaque, int64_t offset, int whence)
    {
        auto& c = *static_cast<DeviceCursor*>(opaque);
        const qint64 size = c.owner.device_.size();
        switch (whence & ~AVSEEK_FORCE) {
        // A question about the size, which leaves the position alone.
        case AVSEEK_SIZE: return size;
        case SEEK_SET: c.position = offset; break;
        case SEEK_CUR: c.position += offset; break;
        case SEEK_END: c.position = size + offset; break;
        default: return AVERROR(EINVAL);
        }
        return c.position;
    }
};

DeviceOutput::DeviceOutput(QIODevice& device) : device_(device) {}

DeviceOutput::~DeviceOutput() { FreeContext(context_); }

// The context takes over both buffer and cursor; if either it or the buffer cannot be had, both
// are released here and null is returned.
AVIOContext* DeviceOutput::MakeContext(DeviceOutput& owner, bool writable)
{
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    auto* cursor = new DeviceCursor{owner};
    AVIOContext* context = buffer ? avio_alloc_context(buffer, kBufferSize, writable ? 1 : 0, cursor,
                                                       &DeviceCursor::Read, &DeviceCursor::Write,
                                                       &DeviceCursor::SeekTo)
                                  : nullptr;
    if (!context) {
        av_free(buffer);
        delete cursor;
    }
    return context;
}

void DeviceOutput::FreeContext(AVIOContext*& context)
{
    if (!context) return;
    delete static_cast<DeviceCursor*>(context->opaque);
    // Freed through the context, since FFmpeg may have replaced the buffer first allocated.
    av_freep(&context->buffer);
    avio_context_free(&context);
}

// The format keeps pointers to this object and its context, so this object must outlive the
// format's last read or write. A second call reuses the context.
void DeviceOutput::AttachTo(AVFormatContext* format)
{
    if (!context_) context_ = MakeContext(*this, true);
    format->pb = context_;
    // Tells FFmpeg that the context belongs to the caller and is not its own to close.
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->opaque = this;
    format->io_open = &DeviceOutput::ReopenForReading;
    format->io_close2 = &DeviceOutput::CloseReopened;
}

// Ignores the name asked for and opens a second cursor on the same device, starting at 0.
int DeviceOutput::ReopenForReading(AVFormatContext* format, AVIOContext** pb, const char*, int flags,
                                   AVDictionary**)
{
    if (flags & AVIO_FLAG_WRITE) return AVERROR(EPERM);  // one output file only
    *pb = MakeContext(*static_cast<DeviceOutput*>(format->opaque), false);
    return *pb ? 0 : AVERROR(ENOMEM);
}

int DeviceOutput::CloseReopened(AVFormatContext*, AVIOContext* pb)
{
    avio_flush(pb);
    FreeContext(pb);
    return 0;
}

}  // namespace tarnby::exporting
