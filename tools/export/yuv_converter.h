#pragma once
// The window's pixels as yuv420p for the video encoders, with BT.709
// coefficients as HD players expect. Converting a whole 1080p frame costs
// about as much as encoding it, and the lesson mostly changes a digit or an
// arrow at a time: only the areas around what differs from the picture before
// (as the drawing tells it) are converted again, and the result is the same,
// byte for byte, as converting the whole picture.
#include "av_common.h"

#include <QImage>
#include <QRegion>
#include <vector>
#include <memory>

struct SwsContext;

namespace tarnby::exporting {

class YuvConverter {
public:
    explicit YuvConverter(QSize size);
    ~YuvConverter();
    YuvConverter(const YuvConverter&) = delete;
    YuvConverter& operator=(const YuvConverter&) = delete;

    // The picture (opaque, Format_ARGB32_Premultiplied, of the converter's
    // size) in yuv420p, where it differs from the picture converted before
    // only in `changed` (the first is converted whole). The frame stays the
    // converter's and changes with the next call.
    AVFrame* Convert(const QImage& image, const QRegion& changed);
    // The picture converted whole.
    AVFrame* Convert(const QImage& image) { return Convert(image, QRegion(QRect(QPoint(0, 0), size_))); }
    // Source pixels converted so far, margins included.
    long long PixelsConverted() const { return pixelsConverted_; }

private:
    struct ScalerFree {
        void operator()(SwsContext* s) const;
    };
    using Scaler = std::unique_ptr<SwsContext, ScalerFree>;
    SwsContext* ScalerOfSize(QSize size);
    // Brings this area of the frame up to date (its edges on even pixels).
    void ConvertArea(const QImage& image, QRect area);

    QSize size_;
    std::vector<std::pair<QSize, Scaler>> scalers_;  // by size, the latest used first
    av::Frame frame_;
    av::Frame scratch_;  // a band converted with its margins, before its inner rows are copied
    bool converted_ = false;
    long long pixelsConverted_ = 0;
};

}  // namespace tarnby::exporting
