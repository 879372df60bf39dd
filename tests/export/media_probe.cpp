/*
 * Decodes the video stream of a media file with FFmpeg and measures how far two pictures differ.
 * Decode opens the container, feeds the packets of one video stream to its decoder and counts each
 * frame that comes out; the frames asked for pass through ToImage into RGB pictures. Failures in
 * opening the file, stream or decoder come back as text in the result's error. Psnr stands apart
 * and works on any two images.
 */
#include "media_probe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}
#include <cmath>
#include <limits>
#include <memory>

namespace tarnby::testing {

namespace {

QImage ToImage(const AVFrame& frame)
{
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    SwsContext* scaler = sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                        frame.height, AV_PIX_FMT_RGB32, SWS_BICUBIC | SWS_ACCURATE_RND |
                                        SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    // The scaler assumes BT.601 coefficients unless told otherwise, which would shift the colours
    // of a BT.709 frame. The source range follows the frame, the output is full range, and 1 << 16
    // is 1.0 in fixed point, so contrast and saturation stay unchanged.
    if (frame.colorspace == AVCOL_SPC_BT709) {
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(scaler, bt709, frame.color_range == AVCOL_RANGE_JPEG, bt709, 1, 0, 1 << 16, 1 << 16);
    }
    uint8_t* target[] = {image.bits()};
    const int stride[] = {int(image.bytesPerLine())};
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, target, stride);
    sws_freeContext(scaler);
    return image;
}

}  // namespace

DecodedMedia Decode(const QString& file, const std::set<int>& pick)
{
    DecodedMedia out;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.toUtf8().constData(), nullptr, nullptr) < 0) {
        out.error = "cannot open";
        return out;
    }
    // Owned only once opening has succeeded, since a failed open frees the context itself. Every
    // later return closes the file, after the decoder declared below is freed.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> formatOwner(
        format, [](AVFormatContext* f) { avformat_close_input(&f); });
    const AVCodec* codec = nullptr;
    if (avformat_find_stream_info(format, nullptr) < 0) return out.error = "no stream info", out;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0) return out.error = "no video stream", out;
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> decoderOwner(
        decoder, [](AVCodecContext* c) { avcodec_free_context(&c); });
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    if (avcodec_open2(decoder, codec, nullptr) < 0) return out.error = "cannot open the decoder", out;
    out.codec = codec->name;
    out.seconds = format->duration == AV_NOPTS_VALUE ? 0 : double(format->duration) / AV_TIME_BASE;

    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Empties the decoder after each packet, so that it can accept the next one. Frames are
    // numbered from 0 in output order: pick {0, 12} keeps the first and the thirteenth.
    auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0) {
            out.width = frame->width;
            out.height = frame->height;
            out.pixelFormat = av_get_pix_fmt_name(AVPixelFormat(frame->format));
            if (pick.count(out.frames)) out.picked.emplace_back(out.frames, ToImage(*frame));
            ++out.frames;
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) == 0) receive();
        av_packet_unref(packet);
    }
    // A null packet marks the end of the stream and releases frames the decoder still holds back
    // for reordering; without it the count could fall short.
    avcodec_send_packet(decoder, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&packet);
    return out;
}

double Psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return 0;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const double dr = qRed(p[col]) - qRed(q[col]), dg = qGreen(p[col]) - qGreen(q[col]),
                         db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The mean runs over three channels per pixel: if every channel is off by 1, mse is 1 and the
    // result about 48.1 dB.
    const double mse = sum / (3.0 * x.width() * x.height());
    return mse == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace tarnby::testing
