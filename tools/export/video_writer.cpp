// MP4 (H.264) and WebM (VP9) through libavcodec and libavformat; the window's
// pixels converted to yuv420p by libswscale (YuvConverter).
#include "av_common.h"
#include "device_io.h"
#include "export_error.h"
#include "frame_writer.h"
#include "video_encoder.h"
#include "yuv_converter.h"

#include "platform/unfinished_file.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstring>

namespace tarnby::exporting {

namespace {

class VideoWriter : public FrameWriter {
public:
    VideoWriter(QIODevice& device, Format format, QSize size, double fps, const QString& scratchFolder)
        : device_(device),
#if !defined(Q_OS_WIN)
          scratchFile_(QDir(scratchFolder).filePath(QStringLiteral(".tarnby-export-XXXXXX.mp4"))),
#endif
          io_(format == Format::Mp4 ? static_cast<QIODevice&>(scratch_) : device),
          muxer_(format == Format::Mp4 ? "mp4" : "webm"),
          converter_(size)
    {
        const bool h264 = format == Format::Mp4;
        if (h264) OpenScratch(scratchFolder);
        encoder_ = OpenVideoEncoder(format, size, fps, muxer_.Context()->oformat->flags & AVFMT_GLOBALHEADER);
        muxer_.AddStream(*encoder_);
        io_.AttachTo(muxer_.Context());
        AVDictionary* muxOptions = nullptr;
        if (h264) av_dict_set(&muxOptions, "movflags", "+faststart", 0);
        io_.Guard([&] { muxer_.WriteHeader(&muxOptions); });
        av_dict_free(&muxOptions);
    }

    void Add(const QImage& image, const QRegion& changed) override
    {
        AVFrame* frame = converter_.Convert(image, changed);
        frame->pts = pts_++;
        io_.Guard([&] { muxer_.Encode(*encoder_, frame); });
    }

    void Finish() override
    {
        io_.Guard([&] {
            muxer_.Encode(*encoder_, nullptr);
            muxer_.WriteTrailer();
        });
        if (scratch_.isOpen()) CopyToDevice();
    }

private:
    // The MP4 muxer reads its file back to move the index to the front, and
    // the destination's temporary file is write-only: the MP4 is made in a
    // scratch file beside the destination (on its disk, not in memory, however
    // long the lesson) and copied out at the end.
    // On Linux Qt opens it as an unnamed file (as long as nobody asks its
    // name), which a killed export cannot leave behind; on Windows it is a
    // file Windows removes when the export ends, however it ends.
    void OpenScratch([[maybe_unused]] const QString& folder)
    {
#if defined(Q_OS_WIN)
        if (const platform::FileFailure failure = scratchFile_.Open(folder, QStringLiteral("tarnby-export.mp4")))
            throw ExportError(failure.reason.toStdString(), failure.kind);
#else
        if (!scratchFile_.open()) throw WriteError(scratchFile_, errno);
#endif
    }

    void CopyToDevice()
    {
        constexpr qint64 kChunk = 1 << 20;
        QByteArray chunk(kChunk, Qt::Uninitialized);
        if (!scratch_.seek(0)) throw WriteError(scratch_, errno);
        for (;;) {
            const qint64 n = scratch_.read(chunk.data(), kChunk);
            if (n < 0) throw WriteError(scratch_, errno);
            if (n == 0) return;
            if (device_.write(chunk.constData(), n) != n) throw WriteError(device_, errno);
        }
    }

    QIODevice& device_;
#if defined(Q_OS_WIN)
    platform::UnfinishedFile scratchFile_;
    QFile& scratch_ = scratchFile_.File();
#else
    QTemporaryFile scratchFile_;
    QFile& scratch_ = scratchFile_;
#endif
    DeviceOutput io_;
    av::Muxer muxer_;
    av::Codec encoder_;
    YuvConverter converter_;
    int64_t pts_ = 0;
};

}  // namespace

std::unique_ptr<FrameWriter> MakeVideoWriter(QIODevice& device, Format format, QSize size, double fps,
                                             const QString& scratchFolder)
{
    return std::make_unique<VideoWriter>(device, format, size, fps, scratchFolder);
}

}  // namespace tarnby::exporting
