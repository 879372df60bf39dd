// An animated GIF through libavfilter and libavcodec: the first pass gives
// every frame to palettegen, which picks the 256 colours the whole lesson
// needs; the second maps each frame to that palette (paletteuse) and encodes
// it. Holding every frame between the two would take gigabytes, so the frames
// are drawn again instead.
#include "av_common.h"
#include "device_io.h"
#include "export_error.h"
#include "frame_writer.h"
#include "gif_palette.h"
#include "image_frame.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}
#include <string>

namespace tarnby::exporting {

namespace {

struct InOutFree {
    void operator()(AVFilterInOut* io) const { avfilter_inout_free(&io); }
};

AVFilterContext* MakeSource(AVFilterGraph* graph, const char* name, QSize size, AVRational timeBase)
{
    char args[256];
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=1/1", size.width(),
                  size.height(), int(AV_PIX_FMT_RGB32), timeBase.num, timeBase.den);
    AVFilterContext* source = nullptr;
    av::Check(avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), name, args, nullptr, graph),
              "cannot build the palette filter");
    return source;
}

AVFilterContext* MakeSink(AVFilterGraph* graph)
{
    AVFilterContext* sink = nullptr;
    av::Check(avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph),
              "cannot build the palette filter");
    return sink;
}

// Joins the named sources and the sink with a filter description.
void Link(AVFilterGraph* graph, const char* description, std::initializer_list<std::pair<const char*, AVFilterContext*>> sources,
          AVFilterContext* sink)
{
    AVFilterInOut* outputs = nullptr;
    for (auto it = std::rbegin(sources); it != std::rend(sources); ++it) {
        AVFilterInOut* o = avfilter_inout_alloc();
        if (!o) throw ExportError("out of memory");
        o->name = av_strdup(it->first);
        o->filter_ctx = it->second;
        o->pad_idx = 0;
        o->next = outputs;
        outputs = o;
    }
    std::unique_ptr<AVFilterInOut, InOutFree> outs(outputs);
    std::unique_ptr<AVFilterInOut, InOutFree> ins(avfilter_inout_alloc());
    if (!ins) throw ExportError("out of memory");
    ins->name = av_strdup("out");
    ins->filter_ctx = sink;
    ins->pad_idx = 0;
    ins->next = nullptr;
    AVFilterInOut* i = ins.release();
    AVFilterInOut* o = outs.release();
    const int parsed = avfilter_graph_parse_ptr(graph, description, &i, &o, nullptr);
    avfilter_inout_free(&i);
    avfilter_inout_free(&o);
    av::Check(parsed, "cannot build the palette filter");
    av::Check(avfilter_graph_config(graph, nullptr), "cannot build the palette filter");
}

class GifWriter : public FrameWriter {
public:
    GifWriter(QIODevice& device, QSize size, double fps)
        : io_(device), muxer_("gif"), size_(size), rate_(av_d2q(fps, 100000)) {}
    ~GifWriter() override { muxer_.CloseUnfinished(); }

    int Passes() const override { return 2; }

    void BeginPass(int pass) override
    {
        pts_ = 0;
        if (pass == 0) {
            graph_.reset(avfilter_graph_alloc());
            if (!graph_) throw ExportError("out of memory");
            source_ = MakeSource(graph_.get(), "in", size_, av_inv_q(rate_));
            sink_ = MakeSink(graph_.get());
            Link(graph_.get(), kPaletteGen, {{"in", source_}}, sink_);
            return;
        }
        TakePalette();
        graph_.reset(avfilter_graph_alloc());
        if (!graph_) throw ExportError("out of memory");
        source_ = MakeSource(graph_.get(), "in", size_, av_inv_q(rate_));
        AVFilterContext* paletteSource = MakeSource(graph_.get(), "pal", QSize(palette_->width, palette_->height),
                                                    av_inv_q(rate_));
        sink_ = MakeSink(graph_.get());
        Link(graph_.get(), ("[in][pal]" + std::string(kPaletteUse)).c_str(), {{"in", source_}, {"pal", paletteSource}},
             sink_);
        av::Check(av_buffersrc_add_frame(paletteSource, palette_.get()), "cannot use the palette");
        av::Check(av_buffersrc_add_frame(paletteSource, nullptr), "cannot use the palette");
        OpenEncoder();
    }

    void Add(const QImage& image, const QRegion& /*changed*/) override
    {
        av::Check(av_buffersrc_add_frame(source_, av::WrapImage(image, pts_++).get()),
                  encoder_ ? "cannot map a frame to the palette" : "cannot choose the palette");
        // The graph runs only when its output is asked for; until then the
        // source queues every frame, the whole lesson in memory. Asking after
        // each frame makes palettegen count it (and let it go) at once.
        if (encoder_) Drain();
        else CountColours();
    }

    void Finish() override
    {
        av::Check(av_buffersrc_add_frame(source_, nullptr), "cannot finish the picture");
        Drain();
        io_.Guard([&] {
            muxer_.Encode(*encoder_, nullptr);
            muxer_.WriteTrailer();
        });
    }

private:
    void TakePalette()
    {
        av::Check(av_buffersrc_add_frame(source_, nullptr), "cannot choose the palette");
        palette_.reset(av_frame_alloc());
        if (!palette_) throw ExportError("out of memory");
        av::Check(av_buffersink_get_frame(sink_, palette_.get()), "cannot choose the palette");
        palette_->pts = 0;
    }

    void OpenEncoder()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
        if (!codec) throw ExportError("this FFmpeg has no GIF encoder");
        encoder_.reset(avcodec_alloc_context3(codec));
        if (!encoder_) throw ExportError("out of memory");
        encoder_->width = size_.width();
        encoder_->height = size_.height();
        encoder_->framerate = rate_;
        encoder_->time_base = av_inv_q(rate_);
        encoder_->pix_fmt = AV_PIX_FMT_PAL8;
        av::Check(avcodec_open2(encoder_.get(), codec, nullptr), "cannot start the GIF encoder");
        muxer_.AddStream(*encoder_);
        io_.AttachTo(muxer_.Context());
        io_.Guard([&] { muxer_.WriteHeader(nullptr); });  // loops for ever, as GIFs in messages do
    }

    // palettegen gives its palette only at the end: until then asking for it
    // just feeds it the frames waiting at its input.
    void CountColours()
    {
        av::Frame none(av_frame_alloc());
        if (!none) throw ExportError("out of memory");
        const int result = av_buffersink_get_frame(sink_, none.get());
        if (result != AVERROR(EAGAIN)) av::Check(result < 0 ? result : AVERROR_BUG, "cannot choose the palette");
    }

    // Encodes every frame the palette mapping has ready.
    void Drain()
    {
        av::Frame mapped(av_frame_alloc());
        if (!mapped) throw ExportError("out of memory");
        for (;;) {
            const int result = av_buffersink_get_frame(sink_, mapped.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            av::Check(result, "cannot map a frame to the palette");
            io_.Guard([&] { muxer_.Encode(*encoder_, mapped.get()); });
            av_frame_unref(mapped.get());
        }
    }


    DeviceOutput io_;
    av::Muxer muxer_;
    QSize size_;
    AVRational rate_;
    av::Graph graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
    av::Frame palette_;
    av::Codec encoder_;
    int64_t pts_ = 0;
};

}  // namespace

std::unique_ptr<FrameWriter> MakeGifWriter(QIODevice& device, QSize size, double fps)
{
    return std::make_unique<GifWriter>(device, size, fps);
}

}  // namespace tarnby::exporting
