#pragma once
// Small helpers shared by the FFmpeg writers: owners for FFmpeg's objects and
// the one-line wording of a failed call.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}
#include <memory>
#include <string>

namespace tarnby::exporting::av {

struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FormatFree {
    void operator()(AVFormatContext* f) const { avformat_free_context(f); }
};
struct GraphFree {
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using FormatContext = std::unique_ptr<AVFormatContext, FormatFree>;
using Graph = std::unique_ptr<AVFilterGraph, GraphFree>;

std::string ErrorText(int code);
// Throws ExportError("what: FFmpeg's reason") when code is negative.
int Check(int code, const char* what);

// An encoder's output into a muxer: sends a frame (or nullptr to drain) and
// writes every packet that comes out.
class Muxer {
public:
    // The muxer of this short name ("mp4", "webm", "gif"), output attached later.
    explicit Muxer(const char* formatName);
    AVFormatContext* Context() const { return format_.get(); }
    AVStream* AddStream(const AVCodecContext& encoder);
    void WriteHeader(AVDictionary** options);
    void Encode(AVCodecContext& encoder, const AVFrame* frame);
    void WriteTrailer();
    // After a failed write: ends the container anyway (its output is thrown
    // away), since some muxers hold a packet until their trailer (GIF keeps the
    // previous frame) and free it only there.
    void CloseUnfinished();

private:
    bool trailerDue_ = false;
    FormatContext format_;
    AVStream* stream_ = nullptr;
    Packet packet_;
};

}  // namespace tarnby::exporting::av
