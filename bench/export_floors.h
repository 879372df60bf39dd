#pragma once
// What an export cannot go below, measured on the lesson's own frames with
// the export's own settings, so that the export is read as a ratio to it.
// The frames are drawn (and for the MP4 converted) beforehand, untimed; only
// the encoding is timed.
#include "export/export_options.h"

#include <cstdint>

namespace tarnby::bench {

// libx264 alone, opened as the export opens it, encoding the lesson's frames
// already in yuv420p: wall-clock seconds from the first frame given to the
// last packet out. The frames are kept as the rows each changes from the
// one before and put back into one picture before each is sent (a copy of a
// few rows, the whole lesson in a few hundred megabytes rather than gigabytes).
double EncoderAloneSeconds(const exporting::Options& options, std::uint32_t seed);

// FFmpeg's own two-pass GIF in one filter graph, as its command line is used
// (split, palettegen, then paletteuse with the export's options; split keeps
// every frame until the palette is known), and the GIF encoder: wall-clock
// seconds from the first frame given to the last packet out.
double FfmpegGifSeconds(const exporting::Options& options, std::uint32_t seed);

}  // namespace tarnby::bench
