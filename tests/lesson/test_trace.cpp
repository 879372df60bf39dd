// The lesson trace: whole schedules against ones written out from the
// lesson's tables, the argument checks, and snapshots.
#include "lesson_fixture.h"
#include "support/hostile_files.h"
#include "lesson/subtraction/borrow_pattern.h"
#include "trace/trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <sstream>

namespace tarnby::testing {
namespace {

// Runs the trace both in process and as a built program, and checks the lines it prints, the
// pictures it saves and the codes it exits with. In process, an argument list goes through
// ParseArguments and Run, and the text that comes back is cut into one JSON object per line and
// compared with hand-written values or with another run. As a program, it is started through
// QProcess, and the exit code, standard output and standard error are judged instead. Pictures go
// to a temporary folder that lasts as long as the test, and nothing carries over from one test to
// the next.
std::vector<QJsonObject> ParseLines(const std::string& text)
{
    std::vector<QJsonObject> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        // An EXPECT, because an ASSERT cannot stand in a function that returns a value. A line
        // that does not parse is reported and still pushed as an empty object, so the count and
        // the indices keep matching the printed lines.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        out.push_back(doc.object());
    }
    return out;
}

// For arguments that are meant to be accepted; refused ones are tested on ParseArguments directly.
// Snapshots named in the arguments are written during the call, so some tests call this for the
// files alone and drop the text.
std::string TraceOf(const QStringList& arguments)
{
    const trace::Parsed parsed = trace::ParseArguments(arguments);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    std::ostringstream out, err;
    // The tool's own error text is attached, so a failed run says why.
    EXPECT_EQ(trace::Run(*parsed.options, out, err), 0) << err.str();
    return out.str();
}

// Same keys, same texts, numbers equal to within rounding.
void ExpectSameLine(const QJsonObject& actual, const QJsonObject& expected)
{
    // QJsonObject hands out its keys sorted, so the order in which a line prints them is not
    // compared here. The ASSERT leaves only this helper: the calling test goes on to its next
    // line.
    ASSERT_EQ(actual.keys(), expected.keys()) << QJsonDocument(actual).toJson(QJsonDocument::Compact).toStdString();
    for (const QString& key : expected.keys()) {
        const auto a = actual[key], e = expected[key];
        // The expected value's type picks the comparison, and whole numbers count as doubles too.
        // Texts, booleans and nulls must be equal exactly.
        if (e.isDouble())
            EXPECT_NEAR(a.toDouble(), e.toDouble(), 1e-9) << "job " << actual["job"].toInt() << " " << key.toStdString();
        else
            EXPECT_EQ(a, e) << "job " << actual["job"].toInt() << " " << key.toStdString();
    }
}

TEST(Trace, SevenPlusFiveMatchesTheScheduleWrittenFromTheTables)
{
    QFile file(QStringLiteral(TARNBY_TEST_DATA "/trace/7+5_walkthrough.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const auto expected = ParseLines(file.readAll().toStdString());
    const auto actual = ParseLines(TraceOf({"--digits", "1", "--question", "7+5", "--speed", "100", "--walkthrough"}));
    // A missing or surplus line stops the test here, which keeps the index below within both
    // lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectSameLine(actual[i], expected[i]);
}

TEST(Trace, ACarryInWhoseDigitsMakeNineWritesThreeWorkingLines)
{
    // 45 + 58: the tens column takes the carry; 4 + 5 = 9, then 9 + 1 = 10.
    const auto lines = ParseLines(TraceOf({"--digits", "2", "--question", "45+58", "--speed", "100", "--walkthrough"}));
    // Written out as numbers instead of being read from the lesson, so a change in the layout
    // shows up as a failure. They give q = 20.4 and d = 17.
    const double B = 68, W = 953, q = 0.3 * B, d = B / 4;
    // Slots count from a point two B left of W, and negative ones run leftwards in steps of q.
    // Slot 0 is 953 - 136 + 17 = 834, and slot -4 is 81.6 less, 752.4.
    auto slot = [&](int s) { return W - 2 * B + s * q + d; };
    struct Expected {
        const char* text;
        int slot, line;
        double start;
        const char* color;
    };
    // Read by line, this is "+", then "= 9 + 1", then "= 10". Signs and digits come 2 apart,
    // except the two digits of the ten, which share the start 36. The lines' tops are 115.6, 149.6
    // and 183.6.
    const std::vector<Expected> expected{
        {"+", 0, 0, 24, "#FF0000FF"}, {"=", -4, 1, 26, "#FFFF0000"}, {"9", -3, 1, 28, "#FFFF0000"},
        {"+", -2, 1, 30, "#FF0000FF"}, {"1", -1, 1, 32, "#FFFF0000"}, {"=", -4, 2, 34, "#FFFF0000"},
        {"1", -3, 2, 36, "#FFFF0000"}, {"0", -2, 2, 36, "#FFFF0000"}};
    std::vector<QJsonObject> working;  // small labels of the tens column
    bool inWalkthrough = false;
    for (const auto& l : lines) {
        // Once set, the flag stays set, so a label of the question itself is not picked up even if
        // its start and top would fit.
        inWalkthrough |= l["event"].toString() == QLatin1String("walkthrough");
        if (inWalkthrough && l["type"].toInt() == 101 && l["start"].toDouble() >= 23 && l["start"].toDouble() < 40 &&
            l["top"].toDouble() > 1.7 * B - 1)
            working.push_back(l);
    }
    ASSERT_EQ(working.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& e = expected[i];
        const auto& a = working[i];
        EXPECT_EQ(a["text"].toString(), QString::fromLatin1(e.text)) << i;
        EXPECT_NEAR(a["left"].toDouble(), slot(e.slot), 1e-9) << i;
        EXPECT_NEAR(a["top"].toDouble(), (1.7 + 0.5 * e.line) * B, 1e-9) << i;
        EXPECT_DOUBLE_EQ(a["start"].toDouble(), e.start) << i;
        EXPECT_EQ(a["color"].toString(), QString::fromLatin1(e.color)) << i;
    }
}

TEST(Trace, FiveDigitsAtSpeedEightScalesEveryTime)
{
    const auto slow = ParseLines(TraceOf({"--digits", "5", "--question", "99999+11111", "--speed", "100"}));
    const auto fast = ParseLines(TraceOf({"--digits", "5", "--question", "99999+11111", "--speed", "8"}));
    // 80 lines in all, and the same number at both speeds: speed changes when jobs run, not which
    // jobs there are.
    ASSERT_EQ(slow.size(), 1u + 11u + 67u + 1u);  // the question line, its jobs, the reveal
    ASSERT_EQ(fast.size(), slow.size());
    // Stops one short of the end, because the last line is the reveal, whose interval is checked
    // on its own below.
    for (std::size_t i = 0; i + 1 < slow.size(); ++i) {
        // 0.08 is 8 / 100, the ratio of the two speeds: a job that starts at 25 in the slow trace
        // has to start at 2 in the fast one.
        EXPECT_NEAR(fast[i]["start"].toDouble(), 0.08 * slow[i]["start"].toDouble(), 1e-12);
        if (slow[i].contains("duration")) {
            EXPECT_NEAR(fast[i]["duration"].toDouble(), 0.08 * slow[i]["duration"].toDouble(), 1e-12);
        }
    }
    EXPECT_EQ(fast.back()["interval"].toInt(), 1729);
}

// Every question prints its line first; a pattern draws as its button does,
// the same for the same seed.
TEST(Trace, APatternDrawsItsQuestionAndEveryQuestionIsNamedFirst)
{
    // A set keeps a repeated pair once, so a size above 1 at the end means that at least two of
    // the four seeds drew different questions.
    std::set<std::pair<int, int>> drawn;
    for (const char* seed : {"1", "2", "3", "4"}) {
        const QStringList arguments{"--digits", "3", "--pattern", "011", "--operation", "subtraction", "--seed", seed};
        const std::string text = TraceOf(arguments);
        // A second complete run with the same arguments has to give the same text to the last
        // character, not just the same question.
        EXPECT_EQ(text, TraceOf(arguments)) << seed;
        const auto lines = ParseLines(text);
        ASSERT_FALSE(lines.empty());
        const QJsonObject& q = lines.front();
        EXPECT_EQ(q["event"].toString(), QStringLiteral("question"));
        EXPECT_EQ(q["operation"].toString(), QStringLiteral("-"));
        const int a = q["first"].toInt(), b = q["second"].toInt();
        EXPECT_EQ(uf_Tarnby::BorrowPattern(a, b), QStringLiteral("011")) << a << "-" << b;
        drawn.insert({a, b});
        // The jobs follow straight after the question's line and are numbered from 1.
        EXPECT_EQ(lines[1]["job"].toInt(), 1);
    }
    EXPECT_GT(drawn.size(), 1u);  // the seed matters

    // A question that a key presents (Next once the lesson is over) is named too.
    const auto lines = ParseLines(TraceOf({"--digits", "3", "--question", "702-258", "--walkthrough", "--speed", "8",
                                           "--key", "600=PgDown"}));
    std::vector<QJsonObject> questions;
    for (const QJsonObject& line : lines)
        if (line["event"].toString() == QStringLiteral("question")) questions.push_back(line);
    // One question from the arguments and one from the key. The second is drawn at random, so only
    // its operation and borrow pattern can be checked.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0]["first"].toInt(), 702);
    EXPECT_EQ(questions[0]["second"].toInt(), 258);
    EXPECT_EQ(questions[1]["operation"].toString(), QStringLiteral("-"));
    EXPECT_EQ(uf_Tarnby::BorrowPattern(questions[1]["first"].toInt(), questions[1]["second"].toInt()),
              QStringLiteral("011"));  // the busiest pattern of three digits, as no pattern was pressed
}

// Only the parser is called, so nothing is traced or drawn for these rows. A new rule in the
// parser wants a row here. Where possible a row is good but for one thing, so that its refusal can
// be put down to that thing: "--dpr 4.5", for example, has an accepted neighbour, 4, in the
// snapshot test that follows.
TEST(Trace, BadArgumentsAreNamed)
{
    const std::vector<QStringList> bad{
        {},
        {"--digits", "6", "--question", "1+2"},
        {"--digits", "1"},
        {"--digits", "1", "--question", "1-2"},
        {"--digits", "1", "--question", "-1+2"},
        {"--digits", "1", "--question", "1+99999999999"},
        {"--digits", "2", "--question", "123+4"},  // wider than the grid lays out
        {"--digits", "3", "--question", "258-702"},  // a negative difference
        {"--digits", "3", "--question", "7+5", "--operation", "subtraction"},
        {"--digits", "3", "--pattern", "110", "--operation", "subtraction"},  // the highest column borrows
        {"--digits", "2", "--pattern", "011"},  // not a two-digit pattern
        {"--digits", "3", "--pattern", "011", "--question", "1+2"},
        {"--digits", "3", "--pattern", "011", "--operation", "division"},
        {"--digits", "3", "--pattern", "011", "--seed", "-1"},
        {"--digits", "2", "--question", "12+100"},
        {"--digits", "1", "--question", "1+2", "--speed", "7"},
        {"--digits", "1", "--question", "1+2", "--snapshot", "x=/tmp/a.png"},
        {"--digits", "1", "--question", "1+2", "--snapshot", "3"},
        {"--digits", "1", "--question", "1+2", "--frobnicate"},
        {"--digits", "1", "--question", "1+2", "--window", "1920"},
        {"--digits", "1", "--question", "1+2", "--window", "1920x1080x2"},
        {"--digits", "1", "--question", "1+2", "--window", "100x100"},
        {"--digits", "1", "--question", "1+2", "--window", "1024x100"},
        {"--digits", "1", "--question", "1+2", "--window", "9000x5000"},
        {"--digits", "1", "--question", "1+2", "--window", "-1024x768"},
        {"--digits", "1", "--question", "1+2", "--window"},
        {"--digits", "1", "--question", "1+2", "--dpr", "0.5"},
        {"--digits", "1", "--question", "1+2", "--dpr", "4.5"},
        {"--digits", "1", "--question", "1+2", "--dpr", "nan"},
        {"--digits", "1", "--question", "1+2", "--dpr", "two"},
        {"--digits", "1", "--question", "1+2", "--key", "1=Foo"},
        {"--digits", "1", "--question", "1+2", "--key", "1=Ctrl+F, Z"},
        {"--digits", "1", "--question", "1+2", "--key", "1="},
        {"--digits", "1", "--question", "1+2", "--key", "Z"},
        {"--digits", "1", "--question", "1+2", "--key", "x=Z"},
        {"--digits", "1", "--question", "1+2", "--key", "3601=Z"},
        {"--digits", "1", "--question", "1+2", "--key"},
    };
    for (const QStringList& args : bad) {
        const trace::Parsed parsed = trace::ParseArguments(args);
        EXPECT_FALSE(parsed.options.has_value()) << args.join(' ').toStdString();
        EXPECT_FALSE(parsed.error.empty());
        // The message has to fit on one line, since the tests of the built tool count on exactly
        // one line on standard error.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// A snapshot is drawn whole in memory: window times ratio may reach an 8K
// screen's pixels and no more, whichever way it is made up.
TEST(Trace, SnapshotsAreAtMostAnEightKScreen)
{
    // The second value says whether the size is accepted. Each side is held to its own limit, not
    // the total of pixels: 1366x1081 at 4 is 5464x4324, fewer pixels than 7680x4320, and is
    // refused for its height alone. On the accepted side, 5120x2880 at 1.5 comes to exactly
    // 7680x4320.
    const std::pair<QStringList, bool> cases[] = {
        {{"--window", "7680x4320"}, true},
        {{"--window", "1920x1080", "--dpr", "4"}, true},
        {{"--dpr", "4", "--window", "3840x2160", "--dpr", "2"}, true},  // the last ratio given counts
        {{"--window", "5120x2880", "--dpr", "1.5"}, true},
        {{"--window", "7680x4320", "--dpr", "4"}, false},
        {{"--window", "1921x1080", "--dpr", "4"}, false},  // one pixel too wide
        {{"--window", "1366x1081", "--dpr", "4"}, false},  // one too high
        {{"--window", "3840x2160", "--dpr", "2.01"}, false},
    };
    for (const auto& [size, fits] : cases) {
        const trace::Parsed parsed = trace::ParseArguments(QStringList{"--digits", "1", "--question", "1+2"} + size);
        EXPECT_EQ(parsed.options.has_value(), fits) << size.join(' ').toStdString();
        if (!fits) {
            // Whatever made the size too large, the message names the largest one allowed.
            EXPECT_NE(parsed.error.find("7680x4320"), std::string::npos) << parsed.error;
        }
    }
    const trace::Parsed huge =
        trace::ParseArguments({"--digits", "1", "--question", "1+2", "--window", "7680x4320", "--dpr", "4"});
    // The whole wording is held once, with the sides multiplied out: 7680 x 4 = 30720 and 4320 x 4
    // = 17280.
    EXPECT_EQ(huge.error,
              "--window 7680x4320 at --dpr 4 makes snapshots of 30720x17280 pixels; the largest is 7680x4320");
}

// Keys as a keyboard or a remote sends them to the window: printed when
// delivered; PageDown at the ready state shows the working, whose jobs print
// as the button's click prints them; a jump prints nothing.
TEST(Trace, AKeyThatStartsTheWalkthroughPrintsItsJobsAsTheButtonDoes)
{
    const QStringList question{"--digits", "2", "--question", "58+67", "--speed", "100"};
    const auto clicked = ParseLines(TraceOf(question + QStringList{"--walkthrough"}));
    // The button is back after 21.6 s: PageDown at 1 s jumps there, at 2 s shows the working.
    const auto keyed = ParseLines(TraceOf(question + QStringList{"--key", "1=PgDown", "--key", "2=pgdown"}));
    // The two extra lines are the two key presses; the jobs themselves are neither more nor fewer
    // than with the button.
    ASSERT_EQ(keyed.size(), clicked.size() + 2);
    std::size_t reveal = 0;
    while (reveal < clicked.size() && clicked[reveal]["event"] != QStringLiteral("reveal")) ++reveal;
    // Without a reveal line the index would stand at the end of the list, and the loops below
    // would read past it.
    ASSERT_LT(reveal, clicked.size());
    // The question's whole schedule, reveal included, is expected ahead of the key pressed at 1 s,
    // although the reveal itself comes at 21.6 s.
    for (std::size_t i = 0; i <= reveal; ++i) ExpectSameLine(keyed[i], clicked[i]);
    for (int k = 0; k < 2; ++k) {
        const QJsonObject& line = keyed[reveal + 1 + k];
        EXPECT_EQ(line["event"], QStringLiteral("key"));
        EXPECT_EQ(line["key"], QStringLiteral("PgDown")) << "spelt as QKeySequence spells it";
        EXPECT_EQ(line["at"].toDouble(), k + 1.0);
    }
    for (std::size_t i = reveal + 1; i < clicked.size(); ++i) ExpectSameLine(keyed[i + 2], clicked[i]);
}

TEST(Trace, KeysChangeTheSnapshotsTheirMomentsCountFromTheQuestion)
{
    QTemporaryDir dir;
    auto png = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const QStringList question{"--digits", "2", "--question", "58+67", "--speed", "100"};
    // Run for its picture only: the straight play at 6 s, which the next two runs are measured
    // against.
    TraceOf(question + QStringList{"--snapshot", "6=" + png("plain.png")});
    // Z: the grid alone; Z again: the whole lesson, as a straight play shows it.
    TraceOf(question + QStringList{"--key", "5=Z", "--snapshot", "6=" + png("focus.png")});
    const std::string twice =
        TraceOf(question + QStringList{"--key", "4=Z", "--key", "5=Z", "--snapshot", "6=" + png("back.png")});
    const QImage plain(png("plain.png")), focus(png("focus.png")), back(png("back.png"));
    // A file that was never written loads as a null image. With the plain picture known to exist,
    // a missing focus or back picture fails the comparisons below as well.
    ASSERT_FALSE(plain.isNull());
    // The focus view changes what is drawn, not the size of the picture.
    EXPECT_EQ(focus.size(), plain.size());
    EXPECT_NE(focus, plain);
    EXPECT_EQ(back, plain);
    // Searched for in the raw text, so the order of the keys in the line and the plain "4" for a
    // whole second are held too, which a parsed comparison would let through.
    EXPECT_NE(twice.find(R"({"event":"key","key":"Z","at":4})"), std::string::npos) << twice;

    // Full screen on a screen of the window's size: the client area keeps it.
    TraceOf(question + QStringList{"--window", "1366x768", "--key", "5=F11", "--snapshot", "6=" + png("full.png")});
    EXPECT_EQ(QImage(png("full.png")).size(), QSize(1366, 768));
}

TEST(Trace, TheToolExitsTwoOnBadArgumentsAndWritesSnapshots)
{
    QProcess bad;
    bad.start(QStringLiteral(TARNBY_TRACE_TOOL), {"--digits", "9", "--question", "1+2"});
    ASSERT_TRUE(bad.waitForFinished(60000));
    EXPECT_EQ(bad.exitCode(), 2);
    // Standard output is kept for the trace, so a refused call leaves it empty and speaks on
    // standard error.
    EXPECT_TRUE(bad.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(bad.readAllStandardError().contains("--digits"));
    QProcess badKey;
    badKey.start(QStringLiteral(TARNBY_TRACE_TOOL), {"--digits", "1", "--question", "1+2", "--key", "3=Foo"});
    ASSERT_TRUE(badKey.waitForFinished(60000));
    EXPECT_EQ(badKey.exitCode(), 2);
    EXPECT_TRUE(badKey.readAllStandardOutput().isEmpty());
    const QByteArray keyError = badKey.readAllStandardError();
    EXPECT_TRUE(keyError.contains("--key 3=Foo")) << keyError.toStdString();
    // One newline means one line: the message ends with it and has no other.
    EXPECT_EQ(keyError.count('\n'), 1);

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("closing.png"));
    QProcess good;
    good.start(QStringLiteral(TARNBY_TRACE_TOOL),
               {"--digits", "1", "--question", "7+5", "--speed", "8", "--walkthrough", "--snapshot", "5=" + png});
    ASSERT_TRUE(good.waitForFinished(60000));
    EXPECT_EQ(good.exitCode(), 0);
    const QImage image(png);
    // Loading the file back proves that a readable picture was written, not merely that the tool
    // exited with 0.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1024, 768));
    // Blue answer digits are on the board by then.
    int blue = 0;
    for (int y = 245 + 144; y < 245 + 216; ++y)
        for (int x = 0; x < 1024; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each matching pixel adds one. White also has full blue, so red and green must be low
            // as well for a pixel to count.
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_GT(blue, 100);
}

// The tool as a shell runs it: the environment without a runtime folder (the
// tool makes its own quietly), optionally with standard output elsewhere.
struct ToolRun {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out, err;
    // Lines without the "\r" Windows' text mode puts before each "\n".
    QStringList ErrLines() const
    {
        return QString::fromUtf8(err).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// With stdoutFile given, the output goes to that file and out stays empty. The process has a
// minute to finish.
ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& stdoutFile = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    p.setProcessEnvironment(env);
    // Has to be set before the start, as the redirection is made when the process is launched.
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
    p.start(program, arguments);
    ToolRun run;
    // Also taken when the program cannot be started. After the kill, the second wait lets the
    // process end before its QProcess object is destroyed, and the caller gets the untouched
    // defaults.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.exitCode = p.exitCode();
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

TEST(TraceTool, HelpIsAnsweredOnStandardOutput)
{
    const ToolRun run = RunTool(QStringLiteral(TARNBY_TRACE_TOOL), {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(
        "Usage: tarnby-trace [--digits D] (--question N+M | --question A-B | --question A×B | --pattern P"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("[--operation addition|subtraction|multiplication]"));
    EXPECT_TRUE(run.out.contains("--snapshot"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// Refused before anything is printed, nothing made on the disk: a snapshot
// that cannot be written is a failure to write (one line, exit 1); a name
// that is not a PNG's, or a question too wide, a bad argument (exit 2).
TEST(TraceTool, ASnapshotThatCannotBeWrittenOrAQuestionTooWideIsRefusedFirst)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no-such-folder/closing.png"));
#if defined(_WIN32)
    const QString deviceLink = dir.filePath(QStringLiteral("nul.png"));  // Windows' null device, in every folder
#else
    const QString deviceLink = dir.filePath(QStringLiteral("full.png"));
    ASSERT_TRUE(QFile::link(MakeDevice(dir, QStringLiteral("device")), deviceLink));
#endif
    QDir().mkdir(dir.filePath(QStringLiteral("folder.png")));
    const std::vector<std::pair<std::string, QStringList>> cases{
        {"missing folder", {"--snapshot", "1=" + missing}},
        {"a folder", {"--snapshot", "1=" + dir.filePath(QStringLiteral("folder.png"))}},
        {"a kernel file", {"--snapshot", "1=/proc/self/comm.png"}},
        {"a new file among the kernel's", {"--snapshot", "1=/proc/closing.png"}},
        {"a link to a device", {"--snapshot", "1=" + deviceLink}},
        {"a later snapshot", {"--snapshot", "1=" + dir.filePath("fine.png"), "--snapshot", "2=" + missing}},
    };
    for (const auto& [name, snapshot] : cases) {
        const ToolRun run = RunTool(QStringLiteral(TARNBY_TRACE_TOOL),
                                    QStringList{"--digits", "1", "--question", "7+5", "--walkthrough"} + snapshot);
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_TRUE(run.out.isEmpty()) << name;
        ASSERT_EQ(run.ErrLines().size(), 1) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.ErrLines()[0].startsWith(QLatin1String("tarnby-trace: cannot write "))) << name;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fine.png"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/closing.png")));
#if !defined(_WIN32)
    EXPECT_TRUE(QFileInfo(deviceLink).isSymLink());
#endif

    for (const QStringList& bad : {QStringList{"--snapshot", "5=" + dir.filePath("s.txt")},
                                   QStringList{"--snapshot", "5=" + dir.filePath("device")}, QStringList{"--question", "100+5"}}) {
        const ToolRun run =
            RunTool(QStringLiteral(TARNBY_TRACE_TOOL), QStringList{"--digits", "2", "--question", "7+5"} + bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        ASSERT_EQ(run.ErrLines().size(), 1) << run.err.toStdString();
        EXPECT_TRUE(run.ErrLines()[0].contains(bad[0])) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s.txt"))));
}

#if defined(__linux__)
// A full device or a closed standard output: one line and a failing exit, never
// a silent success with the trace lost. (Linux's /dev/full and a shell's
// closing of a descriptor make the faults.)
TEST(TraceTool, AStandardOutputThatCannotBeWrittenFailsInOneLine)
{
    const QStringList question{"--digits", "5", "--question", "99999+99999", "--walkthrough"};
    const ToolRun full = RunTool(QStringLiteral(TARNBY_TRACE_TOOL), question, QStringLiteral("/dev/full"));
    EXPECT_FALSE(full.crashed);
    EXPECT_EQ(full.exitCode, 1);
    ASSERT_EQ(full.ErrLines().size(), 1) << full.err.toStdString();
    EXPECT_EQ(full.ErrLines()[0], QLatin1String("tarnby-trace: cannot write the trace to standard output"));

    const ToolRun closed =
        RunTool(QStringLiteral("/bin/sh"), QStringList{"-c", "exec \"$0\" \"$@\" >&-", TARNBY_TRACE_TOOL} + question);
    EXPECT_FALSE(closed.crashed);
    EXPECT_EQ(closed.exitCode, 1);
    ASSERT_EQ(closed.ErrLines().size(), 1) << closed.err.toStdString();
    EXPECT_TRUE(closed.ErrLines()[0].startsWith(QLatin1String("tarnby-trace: "))) << closed.err.toStdString();
}
#endif

// The window's size and the display's scaling change the pictures, never the
// schedule: positions are the lesson's own, whatever screen shows them.
TEST(Trace, WindowAndRatioSizeTheSnapshotsAndLeaveTheScheduleAlone)
{
    QTemporaryDir dir;
    const QString plainPng = dir.filePath(QStringLiteral("plain.png"));
    const QString widePng = dir.filePath(QStringLiteral("wide.png"));
    const QStringList question{"--digits", "2", "--question", "58+67", "--speed", "100", "--walkthrough"};
    const std::string plain = TraceOf(question + QStringList{"--snapshot", "20=" + plainPng});
    const std::string wide =
        TraceOf(question + QStringList{"--window", "1366x768", "--dpr", "1.25", "--snapshot", "20=" + widePng});
    // The whole text is compared, so no position or time may follow the window or the ratio.
    EXPECT_EQ(wide, plain);
    const QImage plainImage(plainPng), wideImage(widePng);
    EXPECT_EQ(plainImage.size(), QSize(1024, 768));
    ASSERT_EQ(wideImage.size(), QSize(1708, 960));  // round(1366 x 1.25) x round(768 x 1.25)
    // The lesson fills the height, centred: 1280 x 960 device pixels from x = 214.
    const QImage middle = wideImage.copy(214, 0, 1280, 960).scaled(1024, 768, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
    // The wide picture is shrunk by 1.25 to the plain one's size. Smoothing blurs the edges, so
    // the two cannot be equal pixel for pixel; instead the mean difference in grey has to stay
    // below 3 on a scale of 0 to 255.
    double difference = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) difference += std::abs(qGray(middle.pixel(x, y)) - qGray(plainImage.pixel(x, y)));
    EXPECT_LT(difference / (1024 * 768), 3.0);
    // The column x = 100 lies in the left margin, outside the lesson's 214 to 1493, and is sampled
    // at every seventh row.
    for (int y = 0; y < 960; y += 7) EXPECT_EQ(QColor(wideImage.pixel(100, y)), QColor(Qt::white)) << y;
}

}  // namespace
}  // namespace tarnby::testing

namespace tarnby::testing {
namespace {

// The pupils' turn traced: the question's jobs as the lesson records them, then
// what the pupil types, an answer line at each check.
TEST(Trace, PracticeTracesThePupilsKeysAndEachCheck)
{
    const QStringList question{"--digits", "2", "--question", "58+67", "--speed", "100"};
    // The same question without practice, as the measure for the opening lines of the practice
    // trace.
    const auto lesson = ParseLines(TraceOf(question));
    QStringList keys;
    // Digits are written from the units leftwards: 5 then 1 makes 15, which is checked and wrong.
    // Backspace takes away the 1, and 2 then 1 make 125, which is 58 + 67.
    const char* typed[] = {"Return", "5", "1", "Return", "Backspace", "2", "1", "Return"};
    // The keys go one second apart, from "1=Return" to "8=Return".
    for (int i = 0; i < int(std::size(typed)); ++i)
        keys += {QStringLiteral("--key"), QStringLiteral("%1=%2").arg(i + 1).arg(QString::fromLatin1(typed[i]))};
    const auto practice = ParseLines(TraceOf(question + QStringList{"--practice"} + keys));
    // Practice adds its key and answer lines after the lesson's own, so the trace may be longer
    // but not shorter; this also keeps the loop below in range.
    ASSERT_GE(practice.size(), lesson.size());
    for (std::size_t i = 0; i < lesson.size(); ++i) ExpectSameLine(practice[i], lesson[i]);
    std::vector<QJsonObject> answers;
    for (const QJsonObject& line : practice)
        if (line["event"] == QStringLiteral("answer")) answers.push_back(line);
    // Return is typed three times, and each one gives an answer line, even the first with nothing
    // written.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0]["answer"].isNull()) << "Return on nothing written";
    EXPECT_EQ(answers[1]["answer"].toInt(), 15);
    EXPECT_FALSE(answers[1]["correct"].toBool());
    EXPECT_EQ(answers[2]["answer"].toInt(), 125);
    EXPECT_TRUE(answers[2]["correct"].toBool());
    EXPECT_EQ(answers[2]["first"].toInt(), 58);
    EXPECT_EQ(answers[2]["second"].toInt(), 67);

    const trace::Parsed both = trace::ParseArguments(question + QStringList{"--practice", "--walkthrough"});
    EXPECT_FALSE(both.options) << "the walkthrough is the pupil's to ask for";
}

}  // namespace
}  // namespace tarnby::testing

namespace tarnby::testing {
namespace {

// The pupils' turn on a pattern draws the question the pattern button draws
// from the same seed, on its digit count; the pupil may type full-width digits
// (a Chinese input method's), as the window takes them.
TEST(Trace, PracticeOnAPatternDrawsAsTheButtonAndTakesFullWidthDigits)
{
    for (const char* operation : {"addition", "subtraction"}) {
        SCOPED_TRACE(operation);
        const QStringList pattern{"--digits", "3", "--pattern", "011", "--seed", "7", "--operation", operation};
        const auto pressed = ParseLines(TraceOf(pattern));
        ASSERT_FALSE(pressed.empty());
        const int first = pressed.front()["first"].toInt(), second = pressed.front()["second"].toInt();
        ASSERT_GE(first, 100);
        const bool adding = QLatin1String(operation) == QLatin1String("addition");
        // The answer typed from the units leftwards, in full-width digits.
        const QString answer = QString::number(adding ? first + second : first - second);
        QStringList keys;
        int at = 1;
        for (auto digit = answer.rbegin(); digit != answer.rend(); ++digit)
            keys += {QStringLiteral("--key"), QStringLiteral("%1=%2").arg(at++).arg(QChar(0xFF10 + digit->digitValue()))};
        keys += {QStringLiteral("--key"), QStringLiteral("%1=Return").arg(at)};
        const auto practised = ParseLines(TraceOf(pattern + QStringList{"--practice"} + keys));
        ASSERT_FALSE(practised.empty());
        EXPECT_EQ(practised.front()["first"].toInt(), first);
        EXPECT_EQ(practised.front()["second"].toInt(), second);
        // Laid out on three digits' grid, as the pressed question is.
        ASSERT_GE(practised.size(), 2u);
        ExpectSameLine(practised[1], pressed[1]);
        const auto checked = std::find_if(practised.begin(), practised.end(),
                                          [](const QJsonObject& line) { return line["event"] == QStringLiteral("answer"); });
        ASSERT_NE(checked, practised.end()) << "no answer was checked";
        EXPECT_EQ((*checked)["answer"].toInt(), answer.toInt());
        EXPECT_TRUE((*checked)["correct"].toBool());
    }
}

}  // namespace
}  // namespace tarnby::testing
