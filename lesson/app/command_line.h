#pragma once
// The program's own command-line options, answered before any window or
// display is needed: --version and --help print their text on standard output
// and the program ends. Anything else is left to Qt (such as -platform xcb).
#include <optional>
#include <string>

namespace tarnby {

// The version of this build (the project's version in CMakeLists.txt).
const char* ProgramVersion();

// The text to print for --version/-v or --help/-h (the first of them given), or
// nothing when the program should start its window.
std::optional<std::string> AnswerWithoutWindow(int argc, const char* const argv[]);

}  // namespace tarnby
