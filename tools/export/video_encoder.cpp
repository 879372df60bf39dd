#include "video_encoder.h"

#include "export_error.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace tarnby::exporting {

av::Codec OpenVideoEncoder(Format format, QSize size, double fps, bool globalHeader)
{
    const bool h264 = format == Format::Mp4;
    const AVCodec* codec = avcodec_find_encoder_by_name(h264 ? "libx264" : "libvpx-vp9");
    if (!codec) throw ExportError(h264 ? "this FFmpeg has no H.264 encoder (libx264)"
                                       : "this FFmpeg has no VP9 encoder (libvpx)");
    av::Codec encoder(avcodec_alloc_context3(codec));
    if (!encoder) throw ExportError("out of memory");
    AVCodecContext& c = *encoder;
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
    if (globalHeader) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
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
    return encoder;
}

}  // namespace tarnby::exporting
