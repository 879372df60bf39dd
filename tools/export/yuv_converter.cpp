#include "yuv_converter.h"

#include "export_error.h"

extern "C" {
#include <libswscale/swscale.h>
}
#include <algorithm>
#include <cstring>

namespace tarnby::exporting {

namespace {

// Bands start and end on multiples of this many rows, an even number so that
// a band holds whole chroma rows.
constexpr int kBandStep = 16;
// The chroma is filtered over a few rows (fewer than this many), so a
// changed row changes the chroma of its neighbours too, and a band's edge
// rows come out as in a whole picture only with their neighbours beside
// them: the band takes this many rows above and below the changed ones, and
// is converted with as many more, dropped afterwards.
constexpr int kMargin = 16;
// A converter for each band height costs half a megabyte at 1080p: the
// converted rows are rounded up to a multiple of this, and only the last few
// heights used are kept.
constexpr int kHeightStep = 64;
constexpr std::size_t kScalersKept = 4;

av::Frame AllocateYuv(QSize size)
{
    av::Frame frame(av_frame_alloc());
    if (!frame) throw ExportError("out of memory");
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    av::Check(av_frame_get_buffer(frame.get(), 0), "out of memory");
    return frame;
}

bool RowEqual(const QImage& a, const QImage& b, int y)
{
    return std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) == 0;
}

}  // namespace

void YuvConverter::ScalerFree::operator()(SwsContext* s) const { sws_freeContext(s); }

YuvConverter::YuvConverter(QSize size) : size_(size), frame_(AllocateYuv(size)), scratch_(AllocateYuv(size)) {}

YuvConverter::~YuvConverter() = default;

SwsContext* YuvConverter::ScalerOfHeight(int rows)
{
    const auto used = std::find_if(scalers_.begin(), scalers_.end(), [&](const auto& s) { return s.first == rows; });
    if (used != scalers_.end()) {
        std::rotate(scalers_.begin(), used, used + 1);  // the latest first
        return scalers_.front().second.get();
    }
    Scaler scaler(sws_getContext(size_.width(), rows, AV_PIX_FMT_RGB32, size_.width(), rows, AV_PIX_FMT_YUV420P,
                                 SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) throw ExportError("cannot convert the frames");
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scaler.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    if (scalers_.size() == kScalersKept) scalers_.pop_back();
    scalers_.emplace(scalers_.begin(), rows, std::move(scaler));
    return scalers_.front().second.get();
}

void YuvConverter::ConvertRows(const QImage& image, int top, int bottom)
{
    const int height = size_.height();
    int from = std::max(0, top - kMargin);
    int to = std::min(height, bottom + kMargin);
    const int rows = std::min(height, (to - from + kHeightStep - 1) / kHeightStep * kHeightStep);
    to = std::min(height, from + rows);
    from = to - rows;
    const uint8_t* source[] = {image.constScanLine(from)};
    const int stride[] = {int(image.bytesPerLine())};
    uint8_t* band[3];
    for (int p = 0; p < 3; ++p)
        band[p] = scratch_->data[p] + size_t(p == 0 ? from : from / 2) * size_t(scratch_->linesize[p]);
    sws_scale(ScalerOfHeight(to - from), source, stride, 0, to - from, band, scratch_->linesize);
    rowsConverted_ += to - from;

    // The encoder may still hold the frame it was given last: then it gets a copy.
    av::Check(av_frame_make_writable(frame_.get()), "out of memory");
    for (int p = 0; p < 3; ++p) {
        const int first = p == 0 ? top : top / 2;
        const int last = p == 0 ? bottom : (bottom + 1) / 2;
        const int bytes = p == 0 ? size_.width() : (size_.width() + 1) / 2;
        for (int y = first; y < last; ++y)
            std::memcpy(frame_->data[p] + size_t(y) * size_t(frame_->linesize[p]),
                        scratch_->data[p] + size_t(y) * size_t(scratch_->linesize[p]), size_t(bytes));
    }
}

AVFrame* YuvConverter::Convert(const QImage& image)
{
    const int height = size_.height();
    if (previous_.isNull()) {
        ConvertRows(image, 0, height);
    } else if (image.constBits() != previous_.constBits()) {
        // A band around each run of changed rows; two runs closer than a
        // band's margins cost less converted together than apart (the
        // progress strip at the bottom and a digit at the top are not).
        int top = -1, bottom = -1;
        for (int y = 0; y < height; ++y) {
            if (RowEqual(image, previous_, y)) continue;
            const int from = std::max(0, y - kMargin) / kBandStep * kBandStep;
            const int to = std::min(height, (y + 1 + kMargin + kBandStep - 1) / kBandStep * kBandStep);
            if (top >= 0 && from > bottom + 2 * kMargin) {
                ConvertRows(image, top, bottom);
                top = -1;
            }
            if (top < 0) top = from;
            bottom = to;
        }
        if (top >= 0) ConvertRows(image, top, bottom);
    }
    previous_ = image;
    return frame_.get();
}

}  // namespace tarnby::exporting
