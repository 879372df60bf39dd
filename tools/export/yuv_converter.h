#pragma once
// The window's pixels as yuv420p for the video encoders, with BT.709
// coefficients as HD players expect. Converting a whole 1080p frame costs
// about as much as encoding it, and the lesson mostly changes a digit or an
// arrow at a time: only the band of rows that differs from the picture before
// is converted again, and the result is the same, byte for byte, as
// converting the whole picture.
#include "av_common.h"

#include <QImage>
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
    // size) in yuv420p. The frame stays the converter's and changes with
    // the next call.
    AVFrame* Convert(const QImage& image);
    // Source rows converted so far, margins included.
    long long RowsConverted() const { return rowsConverted_; }

private:
    struct ScalerFree {
        void operator()(SwsContext* s) const;
    };
    using Scaler = std::unique_ptr<SwsContext, ScalerFree>;
    SwsContext* ScalerOfHeight(int rows);
    void ConvertRows(const QImage& image, int top, int bottom);

    QSize size_;
    std::vector<std::pair<int, Scaler>> scalers_;  // by band height, the latest used first
    av::Frame frame_;
    av::Frame scratch_;  // a band converted with its margins, before its inner rows are copied
    QImage previous_;
    long long rowsConverted_ = 0;
};

}  // namespace tarnby::exporting
