#pragma once
// Reads an exported file back with FFmpeg's decoders: what a player would see.
#include <QImage>
#include <QString>
#include <set>
#include <string>
#include <vector>

namespace tarnby::testing {

struct DecodedMedia {
    std::string error;  // empty when the file decoded
    std::string codec;  // "h264", "vp9", "gif"
    std::string pixelFormat;
    int width = 0, height = 0;
    int frames = 0;
    double seconds = 0;  // the container's duration
    std::vector<std::pair<int, QImage>> picked;  // the frames asked for, as RGB
};

DecodedMedia Decode(const QString& file, const std::set<int>& pick = {});

// Peak signal-to-noise ratio of b against a over the red, green and blue
// channels, in dB (infinity when equal).
double Psnr(const QImage& a, const QImage& b);

}  // namespace tarnby::testing
