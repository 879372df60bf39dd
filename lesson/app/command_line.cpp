/*
 * Answers the options that need no window by returning their text, which the caller prints before
 * it ends the program. An empty result means that no such option was found and the start goes on.
 */
#include "command_line.h"

#include <cstring>

namespace tarnby {

// TARNBY_VERSION has to be a string, since it is returned as a const char* and joined into the
// --version line.
const char* ProgramVersion() { return TARNBY_VERSION; }

std::optional<std::string> AnswerWithoutWindow(int argc, const char* const argv[])
{
    // The first option that matches returns at once, so "-h -v" prints only the help. Counting
    // starts at 1 to pass over the program's own name.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Whole arguments are compared and others passed over, so "--versions" matches nothing.
        if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-v") == 0)
            return std::string("tarnby ") + ProgramVersion() + "\n";
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)
            return "Usage: tarnby [--fullscreen] [--lang zh_TW|en|zh_CN] [--help] [--version]\n"
                   "加法計算示例: column addition with carries, shown step by step for the class.\n"
                   "In the window, choose a digit count (一位數 ... 五位數) and a carry pattern;\n"
                   "展示計算過程 plays the written method column by column.\n"
                   "From a presenter remote or the keyboard: PageDown/Space next, PageUp back\n"
                   "(at a question's start, the question before), Home replay, P pause, S step\n"
                   "by step, B/W a black/white screen, F5 full screen, Z the grid alone,\n"
                   "Ctrl+N your own question, Ctrl+S export, F1 every key.\n"
                   "\n"
                   "  --fullscreen   start full screen\n"
                   "  --lang L       the interface's language: zh_TW (繁體中文), en (English),\n"
                   "                 zh_CN (简体中文); without it, the last one chosen in the\n"
                   "                 window, else the system's (Chinese as its script, other\n"
                   "                 languages English, no locale at all 繁體中文)\n"
                   "  -h, --help     print this help and exit\n"
                   "  -v, --version  print the version and exit\n"
                   "\n"
                   "Without a display, run it as: xvfb-run -a tarnby\n"
                   "Qt's own options (such as -platform xcb) are passed on to Qt.\n";
    }
    return std::nullopt;
}

}  // namespace tarnby
