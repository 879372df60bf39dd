#include "yuv_converter.h"

#include "export_error.h"

extern "C" {
#include <libswscale/swscale.h>
}
#include <algorithm>
#include <cstring>

namespace tarnby::exporting {

namespace {

// Areas start and end on multiples of this many pixels, an even number so
// that an area holds whole chroma samples.
constexpr int kStep = 16;
// The chroma is filtered over a few rows (fewer than this many), so a
// changed pixel changes the chroma of its neighbours too, and an area's edge
// comes out as in a whole picture only with its neighbours beside it: the
// area takes this many pixels around the changed ones, and is converted with
// as many more, dropped afterwards.
constexpr int kMargin = 16;
// A converter for each size of area costs up to half a megabyte at 1080p:
// the converted sizes are rounded up to a multiple of this, and only the
// last few sizes used are kept.
constexpr int kSizeStep = 64;
constexpr std::size_t kScalersKept = 6;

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

}  // namespace

void YuvConverter::ScalerFree::operator()(SwsContext* s) const { sws_freeContext(s); }

YuvConverter::YuvConverter(QSize size) : size_(size), frame_(AllocateYuv(size)), scratch_(AllocateYuv(size)) {}

YuvConverter::~YuvConverter() = default;

SwsContext* YuvConverter::ScalerOfSize(QSize size)
{
    const auto used = std::find_if(scalers_.begin(), scalers_.end(), [&](const auto& s) { return s.first == size; });
    if (used != scalers_.end()) {
        std::rotate(scalers_.begin(), used, used + 1);  // the latest first
        return scalers_.front().second.get();
    }
    Scaler scaler(sws_getContext(size.width(), size.height(), AV_PIX_FMT_RGB32, size.width(), size.height(),
                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) throw ExportError("cannot convert the frames");
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scaler.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    if (scalers_.size() == kScalersKept) scalers_.pop_back();
    scalers_.emplace(scalers_.begin(), size, std::move(scaler));
    return scalers_.front().second.get();
}

namespace {

// The span [from, to) of a picture's extent with the margin on both sides,
// its length rounded up to a step and kept inside the picture.
std::pair<int, int> WithMargins(int first, int last, int extent)
{
    const int from = std::max(0, first - kMargin);
    const int to = std::min(extent, last + kMargin);
    const int length = std::min(extent, (to - from + kSizeStep - 1) / kSizeStep * kSizeStep);
    const int end = std::min(extent, from + length);
    return {end - length, end};
}

}  // namespace

void YuvConverter::ConvertArea(const QImage& image, QRect area)
{
    const auto [fromX, toX] = WithMargins(area.left(), area.right() + 1, size_.width());
    const auto [fromY, toY] = WithMargins(area.top(), area.bottom() + 1, size_.height());
    const uint8_t* source[] = {image.constScanLine(fromY) + size_t(fromX) * 4};
    const int stride[] = {int(image.bytesPerLine())};
    uint8_t* converted[3];
    for (int p = 0; p < 3; ++p) {
        const int shift = p == 0 ? 0 : 1;
        converted[p] = scratch_->data[p] + size_t(fromY >> shift) * size_t(scratch_->linesize[p]) + (fromX >> shift);
    }
    sws_scale(ScalerOfSize(QSize(toX - fromX, toY - fromY)), source, stride, 0, toY - fromY, converted,
              scratch_->linesize);
    pixelsConverted_ += (toX - fromX) * (toY - fromY);

    // The encoder may still hold the frame it was given last: then it gets a copy.
    av::Check(av_frame_make_writable(frame_.get()), "out of memory");
    for (int p = 0; p < 3; ++p) {
        const int shift = p == 0 ? 0 : 1;
        const int left = area.left() >> shift, right = (area.right() + 1 + shift) >> shift;
        const int top = area.top() >> shift, bottom = (area.bottom() + 1 + shift) >> shift;
        for (int y = top; y < bottom; ++y)
            std::memcpy(frame_->data[p] + size_t(y) * size_t(frame_->linesize[p]) + left,
                        scratch_->data[p] + size_t(y) * size_t(scratch_->linesize[p]) + left, size_t(right - left));
    }
}

AVFrame* YuvConverter::Convert(const QImage& image, const QRegion& changed)
{
    const QRect picture(QPoint(0, 0), size_);
    if (!converted_) {
        ConvertArea(image, picture);
        converted_ = true;
        return frame_.get();
    }
    // An area around each changed rectangle, on whole steps; areas closer
    // than the margins cost less converted together than apart (the
    // progress strip at the bottom and a digit at the top are not).
    const auto outward = [](int v) { return v / kStep * kStep; };
    std::vector<QRect> areas;
    for (const QRect& told : changed) {
        const QRect r = told & picture;
        if (r.isEmpty()) continue;
        areas.emplace_back(QPoint(outward(std::max(0, r.left() - kMargin)), outward(std::max(0, r.top() - kMargin))),
                           QPoint(std::min(size_.width(), outward(r.right() + 1 + kMargin + kStep - 1)) - 1,
                                  std::min(size_.height(), outward(r.bottom() + 1 + kMargin + kStep - 1)) - 1));
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (areas[i].adjusted(-2 * kMargin, -2 * kMargin, 2 * kMargin, 2 * kMargin).intersects(areas[j])) {
                    areas[i] |= areas[j];
                    areas.erase(areas.begin() + std::ptrdiff_t(j));
                    j = i;
                    merged = true;
                }
    }
    for (const QRect& area : areas) ConvertArea(image, area);
    return frame_.get();
}

}  // namespace tarnby::exporting
