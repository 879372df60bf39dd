#pragma once
// FFmpeg's byte I/O over a Qt device, so that an encoded file goes into the
// temporary file that replaces the destination only when it is complete.
// Every context keeps its own position: the MP4 muxer reads the file back
// through a second one while it moves the index to the front (faststart),
// which needs a device open for reading too.
extern "C" {
#include <libavformat/avformat.h>
}
#include <QIODevice>
#include <QString>

#include "export_error.h"

namespace tarnby::exporting {

class DeviceOutput {
public:
    explicit DeviceOutput(QIODevice& device);
    ~DeviceOutput();
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    // Hands the muxer this output, and the means to read it back.
    void AttachTo(AVFormatContext* format);
    // Why the last write or read failed ("No space left on device"), or empty.
    QString Failure() const { return failure_; }
    // Runs f; when it fails because the file itself failed (a full disk), the
    // file's own reason is what is told.
    template <class F>
    void Guard(F&& f) const
    {
        try {
            f();
        } catch (const ExportError&) {
            if (!failure_.isEmpty()) throw ExportError(failure_.toStdString(), failureKind_);
            throw;
        }
    }

private:
    static AVIOContext* MakeContext(DeviceOutput& owner, bool writable);
    static void FreeContext(AVIOContext*& context);
    static int ReopenForReading(AVFormatContext* format, AVIOContext** pb, const char* url, int flags,
                                AVDictionary** options);
    static int CloseReopened(AVFormatContext* format, AVIOContext* pb);

    QIODevice& device_;
    AVIOContext* context_ = nullptr;
    QString failure_;
    ExportError::Kind failureKind_ = ExportError::Kind::Other;
    friend struct DeviceCursor;
};

}  // namespace tarnby::exporting
