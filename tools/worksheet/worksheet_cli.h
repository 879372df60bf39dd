#pragma once
// tarnby-worksheet's arguments and run: a worksheet PDF from a set file, or
// from a digit count and patterns of one operation with a count and a seed.
#include "lesson/column_method/operation.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace tarnby::worksheet {

struct Options {
    QString setFile;       // --set: the questions come from this file
    int digits = 0;        // --digits: 0 when not given
    QStringList patterns;  // --patterns 011,110: patterns of the --operation
    int count = 12;        // --count
    std::optional<std::uint32_t> seed;  // --seed; drawn when not given
    QString out;           // --out FILE.pdf
    bool diagnostic = false;  // --diagnostic: tarnby-diagnose's diagnostic test
    uf_Tarnby::TOperation operation;  // --operation
};

struct Parsed {
    std::optional<Options> options;
    std::string error;  // one line naming the argument
    bool help = false;  // --help or -h: the usage, exit 0
};
Parsed ParseArguments(const QStringList& arguments);

// What --help prints.
std::string Usage();

// Makes the set, writes the PDF; returns the exit code. randomSeed stands in
// for a seed not given.
int Run(const Options& options, std::uint32_t randomSeed, std::ostream& out, std::ostream& err);

}  // namespace tarnby::worksheet
