/*
 * Feeds encoded packets into a container and turns FFmpeg's negative codes into exceptions. The
 * calls go in order: AddStream, WriteHeader, Encode for each frame and once with nullptr, then
 * WriteTrailer. One packet is reused throughout, and trailerDue_ records whether a trailer is
 * still owed.
 */
#include "av_common.h"

#include "export_error.h"

namespace tarnby::exporting::av {

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

int Check(int code, const char* what)
{
    if (code < 0) throw ExportError(std::string(what) + ": " + ErrorText(code));
    return code;
}

Muxer::Muxer(const char* formatName) : packet_(av_packet_alloc())
{
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, formatName, nullptr), "cannot make the container");
    format_.reset(format);
    if (!packet_) throw ExportError("out of memory");
}

AVStream* Muxer::AddStream(const AVCodecContext& encoder)
{
    stream_ = avformat_new_stream(format_.get(), nullptr);
    if (!stream_) throw ExportError("out of memory");
    // Only a wish: writing the header may change the stream's time base, so Encode converts
    // timestamps.
    stream_->time_base = encoder.time_base;
    stream_->avg_frame_rate = encoder.framerate;
    Check(avcodec_parameters_from_context(stream_->codecpar, &encoder), "cannot describe the stream");
    return stream_;
}

void Muxer::WriteHeader(AVDictionary** options)
{
    Check(avformat_write_header(format_.get(), options), "cannot write the header");
    // Reached only when the header succeeded; without one, no trailer may be written.
    trailerDue_ = true;
}

void Muxer::Encode(AVCodecContext& encoder, const AVFrame* frame)
{
    Check(avcodec_send_frame(&encoder, frame), "cannot encode a frame");
    for (;;) {
        const int result = avcodec_receive_packet(&encoder, packet_.get());
        // EAGAIN means the encoder wants another frame, EOF that it is drained.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "cannot encode a frame");
        // From 1/25 to 1/12800, timestamp 3 becomes 1536.
        av_packet_rescale_ts(packet_.get(), encoder.time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        Check(av_interleaved_write_frame(format_.get(), packet_.get()), "cannot write");
    }
}

void Muxer::WriteTrailer()
{
    // Cleared first, so a failing trailer is not written again by CloseUnfinished.
    trailerDue_ = false;
    Check(av_write_trailer(format_.get()), "cannot write");
}

void Muxer::CloseUnfinished()
{
    if (!trailerDue_) return;
    trailerDue_ = false;
    av_write_trailer(format_.get());
}

}  // namespace tarnby::exporting::av
