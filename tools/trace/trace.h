#pragma once
// The lesson trace: the job table of one question (and its walkthrough) as
// JSON Lines, and snapshots of the window at chosen moments.
#include "lesson/speed_range.h"

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnby::trace {

struct Options {
    int digits = 0;
    int n = 0, m = 0;
    int speed = uf_Tarnby::SpeedRange.initial;
    bool walkthrough = false;
    std::vector<std::pair<double, QString>> snapshots;  // seconds after the last press, file
};

// The options, or a one-line message naming the bad argument.
struct Parsed {
    std::optional<Options> options;
    std::string error;
};
Parsed ParseArguments(const QStringList& arguments);

// One JSON line describing job j of the present job table.
std::string JobLine(int job);

// Runs a traced lesson; returns the process's exit code.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace tarnby::trace
