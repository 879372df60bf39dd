#pragma once
// tarnby-diagnose's arguments and run: which way of adding or subtracting
// explains a pupil's answers file, or a diagnostic test to find out.
#include "lesson/column_method/operation.h"

#include <QString>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace tarnby::diagnose {

struct Options {
    QString answersFile;  // the file to diagnose
    bool json = false;    // --json: one JSON object instead of the Chinese report
    bool makeTest = false;  // --make-test
    uf_Tarnby::TOperation operation;  // --operation: the test's
    int digits = 0;       // --digits; 0 when not given
    int count = 0;        // --count; 0 when not given
    std::optional<std::uint32_t> seed;  // --seed; drawn when not given
};

struct Parsed {
    std::optional<Options> options;
    std::string error;  // one line naming the argument
    bool help = false;  // --help or -h: the usage, exit 0
};
Parsed ParseArguments(const QStringList& arguments);

// What --help prints.
std::string Usage();

// The exit codes.
inline constexpr int kExitDone = 0;
inline constexpr int kExitUnreadable = 1;  // the file cannot be read, or is not a regular file
inline constexpr int kExitBadInput = 2;    // a bad argument, or a file that is not answers

// Diagnoses or makes the test; returns the exit code. randomSeed stands in for
// a seed not given.
int Run(const Options& options, std::uint32_t randomSeed, std::ostream& out, std::ostream& err);

}  // namespace tarnby::diagnose
