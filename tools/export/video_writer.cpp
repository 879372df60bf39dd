// MP4 (H.264) and WebM (VP9) through libavcodec and libavformat; the window's
// pixels converted to yuv420p by libswscale with BT.709 coefficients, as HD
// players expect, and the stream tagged so.
#include "av_common.h"
#include "device_io.h"
#include "export_error.h"
#include "frame_writer.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}
#include <QDir>
#include <QTemporaryFile>
#include <cstring>

namespace tarnby::exporting {

namespace {

struct ScalerFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

class VideoWriter : public FrameWriter {
public:
    VideoWriter(QIODevice& device, Format format, QSize size, double fps, const QString& scratchFolder)
        : device_(device),
          scratch_(QDir(scratchFolder).filePath(QStringLiteral(".tarnby-export-XXXXXX.mp4"))),
          io_(format == Format::Mp4 ? static_cast<QIODevice&>(scratch_) : device),
          muxer_(format == Format::Mp4 ? "mp4" : "webm"),
          size_(size)
    {
        const bool h264 = format == Format::Mp4;
        if (h264) OpenScratch();
        const AVCodec* codec = avcodec_find_encoder_by_name(h264 ? "libx264" : "libvpx-vp9");
        if (!codec) throw ExportError(h264 ? "this FFmpeg has no H.264 encoder (libx264)"
                                           : "this FFmpeg has no VP9 encoder (libvpx)");
        encoder_.reset(avcodec_alloc_context3(codec));
        if (!encoder_) throw ExportError("out of memory");
        AVCodecContext& c = *encoder_;
        c.width = size.width();
        c.height = size.height();
        c.framerate = av_d2q(fps, 100000);
        c.time_base = av_inv_q(c.framerate);
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.color_range = AVCOL_RANGE_MPEG;
        c.colorspace = AVCOL_SPC_BT709;
        c.color_primaries = AVCOL_PRI_BT709;
        c.color_trc = AVCOL_TRC_BT709;
        c.gop_size = int(fps * 10);  // a key frame every ten seconds keeps seeking quick
        if (muxer_.Context()->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        if (h264) {
            // Plays everywhere (yuv420p; High is asked for, but the fastest
            // preset uses none of its tools, so the file says Main). A drawing on white
            // needs few bits whatever the preset (about 3 MB a minute at
            // 1080p with the fastest), and the encoder is most of an export's
            // time, so the fastest preset it is.
            av_dict_set(&options, "preset", "ultrafast", 0);
            av_dict_set(&options, "tune", "animation", 0);
            av_dict_set(&options, "crf", "20", 0);
            av_dict_set(&options, "profile", "high", 0);
        } else {
            av_dict_set(&options, "crf", "32", 0);
            av_dict_set(&options, "b", "0", 0);
            av_dict_set(&options, "deadline", "realtime", 0);
            av_dict_set(&options, "cpu-used", "8", 0);
            av_dict_set(&options, "row-mt", "1", 0);
        }
        const int opened = avcodec_open2(&c, codec, &options);
        av_dict_free(&options);
        av::Check(opened, "cannot start the encoder");

        scaler_.reset(sws_getContext(size.width(), size.height(), AV_PIX_FMT_RGB32, size.width(), size.height(),
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!scaler_) throw ExportError("cannot convert the frames");
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(scaler_.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);

        frame_.reset(av_frame_alloc());
        if (!frame_) throw ExportError("out of memory");
        frame_->format = c.pix_fmt;
        frame_->width = c.width;
        frame_->height = c.height;
        av::Check(av_frame_get_buffer(frame_.get(), 0), "out of memory");

        muxer_.AddStream(c);
        io_.AttachTo(muxer_.Context());
        AVDictionary* muxOptions = nullptr;
        if (h264) av_dict_set(&muxOptions, "movflags", "+faststart", 0);
        io_.Guard([&] { muxer_.WriteHeader(&muxOptions); });
        av_dict_free(&muxOptions);
    }

    void Add(const QImage& image) override
    {
        // A frame like the one before (a pause, the hold) is encoded again
        // without converting it again.
        if (previous_.isNull() || image != previous_) {
            av::Check(av_frame_make_writable(frame_.get()), "out of memory");
            const uint8_t* source[] = {image.constBits()};
            const int stride[] = {int(image.bytesPerLine())};
            sws_scale(scaler_.get(), source, stride, 0, image.height(), frame_->data, frame_->linesize);
            previous_ = image;
        }
        frame_->pts = pts_++;
        io_.Guard([&] { muxer_.Encode(*encoder_, frame_.get()); });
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
    // name), which a killed export cannot leave behind.
    void OpenScratch()
    {
        if (!scratch_.open()) throw WriteError(scratch_, errno);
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
    QTemporaryFile scratch_;
    DeviceOutput io_;
    av::Muxer muxer_;
    av::Codec encoder_;
    std::unique_ptr<SwsContext, ScalerFree> scaler_;
    av::Frame frame_;
    QImage previous_;
    int64_t pts_ = 0;
    QSize size_;
};

}  // namespace

std::unique_ptr<FrameWriter> MakeVideoWriter(QIODevice& device, Format format, QSize size, double fps,
                                             const QString& scratchFolder)
{
    return std::make_unique<VideoWriter>(device, format, size, fps, scratchFolder);
}

}  // namespace tarnby::exporting
