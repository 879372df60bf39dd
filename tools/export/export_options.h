#pragma once
// What tarnby-export is asked for: which lesson, how it is pictured, and where
// it goes. The output's format follows from the destination's name.
#include "platform/window_fit.h"

#include <QSize>
#include "lesson/column_method/operation.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tarnby::exporting {

enum class Format { Mp4, WebM, Gif, PngFolder, Still };

// One question of the export: drawn from a carry or borrow pattern, or given
// as N + M or A - B.
struct QuestionSource {
    QString pattern;  // empty when the numbers are given
    int n = 0, m = 0;
    int digits = 0;   // the digit count it is shown on
    uf_Tarnby::TOperation op;
};

struct Options {
    int digits = 0;
    std::vector<QuestionSource> questions;  // played in turn
    QString setFile;                        // --set: read when the export starts
    std::optional<std::uint32_t> seed;      // the pattern draws' seed
    int speed = 30;
    bool walkthrough = true;
    QSize size;   // pixels of every frame
    bool focus = false;
    double fps = 0;
    QString out;  // the destination: a file, or a folder ending in '/'
    Format format = Format::Mp4;
    double stillAt = 0;  // seconds after the first press, for Format::Still
    bool stillAtEnd = false;  // the finished working: the lesson's last moment
    bool progress = false;
};

inline constexpr int kDefaultSpeed = 30;
inline constexpr QSize kDefaultSize{1920, 1080};
inline constexpr double kDefaultFps = 30;
inline constexpr int kGifDefaultWidth = 1024;
inline constexpr double kGifDefaultFps = 15;
inline constexpr QSize kSmallestSize = platform::kSmallestWindow;
inline constexpr QSize kLargestSize{7680, 4320};

// The options, or a one-line message naming the bad argument.
struct Parsed {
    std::optional<Options> options;
    std::string error;
};
Parsed ParseArguments(const std::vector<QString>& arguments);

// The questions of --set FILE, each on its own digit count (or on --digits,
// when given, as the trace shows a shorter question); throws ArgumentError
// naming the file and its faulty lines.
void LoadSet(Options& options);

// The usage text, for --help.
std::string Usage();

}  // namespace tarnby::exporting
