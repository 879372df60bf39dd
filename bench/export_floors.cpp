/*
 * Measures two lower bounds for the encoding time of an export, one with a video encoder and one
 * with an FFmpeg filter graph and GIF encoder. Both play the lesson through ForEachFrame and hold
 * its frames in memory before the clock starts, then time the sending of the frames and the final
 * flush. The video path stores each frame as the band of row pairs that differs from the one
 * before and patches these bands into a single picture. That depends on ForPairRows visiting rows
 * in the same order when storing and when restoring.
 */
#include "export_floors.h"

#include "export/av_common.h"
#include "export/frame_picture.h"
#include "export/gif_palette.h"
#include "export/image_frame.h"
#include "export/lesson_player.h"
#include "export/video_encoder.h"
#include "export/yuv_converter.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tarnby::bench {

namespace {

using namespace tarnby::exporting;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Every frame of the lesson as the export draws it, handed on in order.
void ForEachFrame(const Options& o, std::uint32_t seed, const std::function<void(const QImage&)>& use)
{
    const int frames = FrameCount(LessonLength(o, seed), o.fps);
    exporting::LessonPlayer player(o, seed);
    for (int k = 0; k < frames; ++k) {
        player.PlayTo(k / o.fps);
        use(DrawFrame(player.lesson().main()).image);
    }
}

// Sends a frame (nullptr: the end) and throws away what comes out.
void EncodeAway(AVCodecContext& encoder, const AVFrame* frame, AVPacket* packet)
{
    // The receive loop below empties the encoder until it reports a negative code (more input
    // needed, or the end), so the next send finds room.
    av::Check(avcodec_send_frame(&encoder, frame), "cannot encode a frame");
    while (avcodec_receive_packet(&encoder, packet) >= 0) av_packet_unref(packet);
}

// A yuv420p frame's rows from one pair of luma rows to another (a pair and
// its chroma row), as they differ from the frame before.
struct RowsChanged {
    // The band may be empty (pairs = 0) when a frame repeats the one before. The bytes hold, pair
    // by pair, two luma rows and then one row of each chroma plane, without the padding of
    // linesize.
    int firstPair = 0, pairs = 0;
    std::vector<uint8_t> bytes;
};

// Chroma is half as wide, rounded up: a width of 5 gives 3 bytes.
int PlaneBytes(const AVFrame& f, int plane) { return plane == 0 ? f.width : (f.width + 1) / 2; }

// Visits the rows of pair p, plane by plane: (plane, row pointer in f, bytes).
template <class Visit>
void ForPairRows(AVFrame& f, int p, Visit&& visit)
{
    // Pair 3 covers luma rows 6 and 7 and row 3 of both chroma planes. Rows are located by
    // linesize, which may be larger than the visible width passed to the visitor.
    for (int r : {2 * p, 2 * p + 1}) visit(f.data[0] + r * f.linesize[0], PlaneBytes(f, 0));
    for (int plane : {1, 2}) visit(f.data[plane] + p * f.linesize[plane], PlaneBytes(f, plane));
}

bool PairEqual(AVFrame& a, AVFrame& b, int p)
{
    // ForPairRows walks one frame at a time, so the row pointers of b are collected first and
    // matched to those of a by position. Both frames must have the same size.
    std::vector<const uint8_t*> rows;
    ForPairRows(b, p, [&](const uint8_t* row, int) { rows.push_back(row); });
    size_t i = 0;
    bool equal = true;
    ForPairRows(a, p, [&](const uint8_t* row, int n) { equal = equal && std::memcmp(row, rows[i++], size_t(n)) == 0; });
    return equal;
}

av::Frame AllocateLike(const AVFrame& f)
{
    av::Frame frame(av_frame_alloc());
    // Format and dimensions must be set before av_frame_get_buffer, which derives the plane sizes
    // from them. The pixels are not copied from f.
    frame->format = f.format;
    frame->width = f.width;
    frame->height = f.height;
    av::Check(av_frame_get_buffer(frame.get(), 0), "out of memory");
    return frame;
}

}  // namespace

double EncoderAloneSeconds(const Options& o, std::uint32_t seed)
{
    // Untimed: the lesson drawn and converted, kept as the rows each frame changes.
    YuvConverter converter(o.size);
    av::Frame shown;
    std::vector<RowsChanged> lesson;
    ForEachFrame(o, seed, [&](const QImage& image) {
        AVFrame& yuv = *converter.Convert(image);
        if (!shown) shown = AllocateLike(yuv);
        const int pairs = yuv.height / 2;
        // For the first frame the whole picture is kept, as there is nothing to compare with and
        // the new buffer holds no picture yet. Later the range shrinks from both ends: if only
        // pairs 100 and 119 differ, first is 100 and last 120, and the 20 pairs between are
        // stored. With no difference first reaches pairs and the range is empty.
        int first = 0, last = pairs;
        if (!lesson.empty()) {
            while (first < pairs && PairEqual(yuv, *shown, first)) ++first;
            while (last > first && PairEqual(yuv, *shown, last - 1)) --last;
        }
        RowsChanged change{first, last - first, {}};
        for (int p = first; p < last; ++p)
            ForPairRows(yuv, p, [&](const uint8_t* row, int n) { change.bytes.insert(change.bytes.end(), row, row + n); });
        // The kept picture follows the lesson.
        const uint8_t* from = change.bytes.data();
        for (int p = first; p < last; ++p)
            ForPairRows(*shown, p, [&](uint8_t* row, int n) {
                std::memcpy(row, from, size_t(n));
                from += n;
            });
        // Pushed even when empty, so that a still frame is encoded too and the frame count stays
        // right.
        lesson.push_back(std::move(change));
    });

    // Timed: the encoder, given each frame put back together.
    av::Codec encoder = OpenVideoEncoder(o.format, o.size, o.fps, true);
    av::Packet packet(av_packet_alloc());
    av::Frame frame = AllocateLike(*shown);
    const Clock::time_point start = Clock::now();
    int64_t pts = 0;
    for (const RowsChanged& change : lesson) {
        // The encoder may still hold a reference to the picture sent before. In that case this
        // moves the frame to its own copy, so patching it leaves the queued picture alone while
        // the unchanged rows carry over.
        av::Check(av_frame_make_writable(frame.get()), "out of memory");
        const uint8_t* from = change.bytes.data();
        for (int p = change.firstPair; p < change.firstPair + change.pairs; ++p)
            ForPairRows(*frame, p, [&](uint8_t* row, int n) {
                std::memcpy(row, from, size_t(n));
                from += n;
            });
        frame->pts = pts++;
        EncodeAway(*encoder, frame.get(), packet.get());
    }
    // The null frame flushes pictures the encoder has held back, so their cost is inside the
    // measured time.
    EncodeAway(*encoder, nullptr, packet.get());
    return SecondsSince(start);
}

double FfmpegGifSeconds(const Options& o, std::uint32_t seed)
{
    // Untimed: the lesson drawn (a frame equal to the one before shares its pixels).
    std::vector<QImage> lesson;
    ForEachFrame(o, seed, [&](const QImage& image) {
        lesson.push_back(!lesson.empty() && image == lesson.back() ? lesson.back() : image);
    });

    // The rate as a fraction, with its inverse as the time base: 29.97 becomes 2997/100 and a tick
    // lasts 100/2997 s. One tick is one frame, which is why pts below simply counts up.
    const AVRational rate = av_d2q(o.fps, 100000);
    const std::string graphText =
        "buffer=video_size=" + std::to_string(o.size.width()) + "x" + std::to_string(o.size.height()) +
        ":pix_fmt=" + std::to_string(int(AV_PIX_FMT_RGB32)) + ":time_base=" + std::to_string(rate.den) + "/" +
        std::to_string(rate.num) + ":pixel_aspect=1/1,split[a][b];[a]" + kPaletteGen + "[p];[b][p]" + kPaletteUse +
        ",buffersink";
    av::Graph graph(avfilter_graph_alloc());
    AVFilterInOut* ins = nullptr;
    AVFilterInOut* outs = nullptr;
    av::Check(avfilter_graph_parse2(graph.get(), graphText.c_str(), &ins, &outs), "cannot build the GIF graph");
    // The parser hands any unconnected pads to the caller, who must free both lists.
    avfilter_inout_free(&ins);
    avfilter_inout_free(&outs);
    av::Check(avfilter_graph_config(graph.get(), nullptr), "cannot build the GIF graph");
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    // The parser names the filter instances itself, so the two ends are found by filter type.
    for (unsigned i = 0; i < graph->nb_filters; ++i) {
        if (graph->filters[i]->filter == avfilter_get_by_name("buffer")) source = graph->filters[i];
        if (graph->filters[i]->filter == avfilter_get_by_name("buffersink")) sink = graph->filters[i];
    }

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
    av::Codec encoder(avcodec_alloc_context3(codec));
    encoder->width = o.size.width();
    encoder->height = o.size.height();
    encoder->framerate = rate;
    encoder->time_base = av_inv_q(rate);
    // Palette indexes, the format paletteuse puts out.
    encoder->pix_fmt = AV_PIX_FMT_PAL8;
    av::Check(avcodec_open2(encoder.get(), codec, nullptr), "cannot start the GIF encoder");
    av::Packet packet(av_packet_alloc());
    av::Frame mapped(av_frame_alloc());
    auto drain = [&] {
        // Stops when the sink has nothing ready or has ended. The frame is unreferenced after each
        // use because it is filled again on the next turn.
        while (av_buffersink_get_frame(sink, mapped.get()) >= 0) {
            EncodeAway(*encoder, mapped.get(), packet.get());
            av_frame_unref(mapped.get());
        }
    };

    // Timed: the graph and the encoder.
    const Clock::time_point start = Clock::now();
    int64_t pts = 0;
    for (const QImage& image : lesson) {
        av::Check(av_buffersrc_add_frame(source, av::WrapImage(image, pts++).get()), "cannot filter a frame");
        drain();
    }
    // End of input lets the palette be completed, so the held frames come out in the drain that
    // follows. The encoder is flushed only after that, since it accepts no frames once it has been
    // sent the null frame.
    av::Check(av_buffersrc_add_frame(source, nullptr), "cannot filter a frame");
    drain();
    EncodeAway(*encoder, nullptr, packet.get());
    return SecondsSince(start);
}

}  // namespace tarnby::bench
