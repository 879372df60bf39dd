#pragma once
// The lesson trace: the job table of one question (and its walkthrough) as
// JSON Lines, and snapshots of the window at chosen moments.
#include "lesson/column_method/operation.h"
#include "lesson/window/speed_range.h"

#include <QKeySequence>
#include <QSize>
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
    uf_Tarnby::TOperation operation;
    // The question drawn as this pattern button draws it, from a random
    // source seeded so; empty when --question gives the numbers.
    QString pattern;
    int seed = 1;
    int speed = uf_Tarnby::SpeedRange.initial;
    bool walkthrough = false;
    // The question is the pupils' to answer: keys are what the pupil types,
    // counted from the moment the answer row waits.
    bool practice = false;
    // Seconds after the last press (after the question's press when any key is
    // given), file.
    std::vector<std::pair<double, QString>> snapshots;
    std::vector<std::pair<double, QKeySequence>> keys;  // seconds after the question's press, key
    QSize window{1024, 768};  // the window's client area the lesson is fitted into
    double devicePixelRatio = 1;
};

// The options, or a one-line message naming the bad argument, or a request
// for the usage text.
struct Parsed {
    std::optional<Options> options;
    std::string error;
    bool help = false;
};
Parsed ParseArguments(const QStringList& arguments);

// What --help prints.
std::string Usage();

// Why a snapshot could not be written to the file (a missing folder, a
// folder, a device, the kernel's own files, no permission), or empty. Nothing
// is created or changed.
std::string SnapshotPathProblem(const QString& file);

// The key a --key argument names (one key, as QKeySequence spells it), or an
// empty sequence.
QKeySequence ParseKey(const QString& text);

// One JSON line describing job j of the present job table.
std::string JobLine(int job);

// Runs a traced lesson; returns the process's exit code.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace tarnby::trace
