// Names the tools echo on the terminal: a newline or an escape sequence in a
// file's name is written escaped, as `ls -b` writes it, never sent raw.
#include "platform/terminal_text.h"
#include "tool_run.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(TerminalNames, ControlCharactersAreEscapedAndTheRestKept)
{
    const struct {
        QString name, shown;
    } cases[] = {
        {U("題組.txt"), U("題組.txt")},
        {U("a b.txt"), U("a b.txt")},
        {U("a\nb.txt"), U("a\\nb.txt")},
        {U("\x1b[31mred\x1b[0m.txt"), U("\\033[31mred\\033[0m.txt")},
        {U("tab\there\r"), U("tab\\there\\r")},
        {U("del\x7f"), U("del\\177")},
        {U("csi\u009b2J"), U("csi\\302\\2332J")},
#ifdef Q_OS_WIN
        {U("C:\\Users\\a\\b.txt"), U("C:\\Users\\a\\b.txt")},
#else
        {U("back\\slash"), U("back\\\\slash")},
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(platform::TerminalSafe(c.name), c.shown) << c.shown.toStdString();
}

#if defined(__linux__)
// The tools refuse a file of a hostile name in one line, the name escaped.
TEST(TerminalNames, TheToolsEchoAHostileFileNameEscaped)
{
    QTemporaryDir dir;
    const QString hostile = dir.filePath(U("x\n\x1b]0;owned\x07.txt"));
    const struct {
        const char* tool;
        QStringList arguments;
    } runs[] = {
        {TARNBY_WORKSHEET_TOOL, {"--set", hostile, "--out", dir.filePath(U("w.pdf"))}},
        {TARNBY_WORKSHEET_TOOL, {"--digits", "2", "--out", hostile + U(".pdf/w.pdf")}},
        {TARNBY_TRACE_TOOL, {"--digits", "1", "--question", "7+5", "--snapshot", "1=" + hostile + U("/s.png")}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.arguments.join(QLatin1Char(' ')).toStdString());
        const ToolRun r = Tool(QString::fromUtf8(run.tool), run.arguments);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_FALSE(r.err.contains(QChar(0x1b))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(platform::TerminalSafe(U("x\n\x1b]0;owned\x07")))) << r.err.toStdString();
    }
}
#endif

}  // namespace
}  // namespace tarnby::testing
