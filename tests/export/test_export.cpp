// The export: every format decoded again and checked, frames against the
// trace's snapshots of the same moments, and what is left behind when an
// export is cancelled, killed, or cannot write.
#include "export/destination.h"
#include "lesson/operations/operation_list.h"
#include "lesson/subtraction/subtraction_part.h"
#include "export/export_error.h"
#include "export/export_options.h"
#include "export/export_run.h"
#include "export/frame_writer.h"
#include "export/image_frame.h"
#include "export/lesson_player.h"
#include "harness/lesson_harness.h"
#include "lesson/export/export_job.h"
#include "media_probe.h"
#include "support/hostile_files.h"

extern "C" {
#include <libavutil/log.h>
}
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <sstream>
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace tarnby::testing {
namespace {

using namespace tarnby::exporting;

struct Result {
    int code = -1;
    std::string out, err;
};

Result Export(const QStringList& arguments)
{
    const Parsed parsed = ParseArguments({arguments.begin(), arguments.end()});
    if (!parsed.options) return {2, {}, parsed.error};
    std::ostringstream out, err;
    Result r;
    r.code = Run(*parsed.options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

Options OptionsOf(const QStringList& arguments)
{
    const Parsed parsed = ParseArguments({arguments.begin(), arguments.end()});
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options.value_or(Options{});
}

// The seconds from the question's press to the show-working button, played
// by the harness as a teacher would.
double ButtonMoment(int digits, int n, int m, int speed)
{
    LessonHarness lesson(0);
    lesson.Activate();
    lesson.ChooseDigits(digits);
    lesson.SetSpeed(speed);
    lesson.AdvanceBy(0.1);
    const double pressed = lesson.time().Seconds();
    lesson.Present(n, m);
    EXPECT_TRUE(lesson.WaitForShowWorkingButton(3600));
    return lesson.time().Seconds() - pressed;
}

QImage Snapshot(const QStringList& arguments, double seconds, const QString& file)
{
    QProcess trace;
    trace.start(QStringLiteral(TARNBY_TRACE_TOOL),
                arguments + QStringList{"--snapshot", QString::number(seconds, 'g', 17) + "=" + file});
    EXPECT_TRUE(trace.waitForFinished(60000));
    EXPECT_EQ(trace.exitCode(), 0) << trace.readAllStandardError().toStdString();
    return QImage(file);
}

int CountLines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// FFmpeg's own notes stay out of the test output.
const bool quietFfmpeg = (av_log_set_level(AV_LOG_QUIET), true);

const QStringList kOneDigit = {"--digits", "1", "--question", "7+5", "--speed", "8"};

TEST(Export, EveryFormatDecodesToTheLessonsFrames)
{
    struct Case {
        const char* name;
        const char* codec;
        const char* pixelFormat;
    };
    const Case cases[] = {{"lesson.mp4", "h264", "yuv420p"}, {"lesson.webm", "libvpx-vp9", "yuv420p"},
                          {"lesson.gif", "gif", "bgra"}};
    QTemporaryDir dir;
    const QStringList common = kOneDigit + QStringList{"--size", "320x240", "--fps", "10"};
    const double length = LessonLength(OptionsOf(common + QStringList{"--out", "x.mp4"}), 0);
    const int frames = FrameCount(length, 10);
    // The question plays, the walkthrough follows the button, and 2 s of hold.
    EXPECT_GT(length, ButtonMoment(1, 7, 5, 8) + kHoldSeconds + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(c.name);
        const Result r = Export(common + QStringList{"--out", file});
        ASSERT_EQ(r.code, 0) << r.err;
        const DecodedMedia media = Decode(file);
        ASSERT_EQ(media.error, "");
        // VP9 is decoded by FFmpeg's own decoder, whatever encoded it.
        EXPECT_EQ(media.codec, std::string(c.codec) == "libvpx-vp9" ? "vp9" : c.codec);
        EXPECT_EQ(media.pixelFormat, c.pixelFormat);
        EXPECT_EQ(media.width, 320);
        EXPECT_EQ(media.height, 240);
        EXPECT_EQ(media.frames, frames);
        EXPECT_NEAR(media.seconds, frames / 10.0, 0.05);
    }
    const QString folder = dir.filePath("frames") + "/";
    ASSERT_EQ(Export(common + QStringList{"--out", folder}).code, 0);
    const QStringList pngs = QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pngs.size(), frames);
    EXPECT_EQ(pngs.front(), PngFrameName(0));
    EXPECT_EQ(pngs.back(), PngFrameName(frames - 1));
    EXPECT_EQ(QImage(QDir(folder).filePath(pngs.back())).size(), QSize(320, 240));
    // Nothing but the results is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

TEST(Export, GifDefaultsToFifteenFramesASecondAtWidth1024)
{
    const Options o = OptionsOf(kOneDigit + QStringList{"--out", "a.gif"});
    EXPECT_EQ(o.size, QSize(1024, 576));
    EXPECT_EQ(o.fps, 15);
    const Options video = OptionsOf(kOneDigit + QStringList{"--out", "a.mp4"});
    EXPECT_EQ(video.size, QSize(1920, 1080));
    EXPECT_EQ(video.fps, 30);
}

// The GIF goes over the lesson twice (the palette, then the pictures), and in
// neither pass may frames pile up: FFmpeg holds a few of the pictures it was
// given at any moment, however long the lesson. Each frame's own colour comes
// back from the file.
TEST(Export, GifWriterHoldsAFewFramesAtATimeAndKeepsTheirColours)
{
    constexpr int kFrames = 60;
    constexpr int kMostHeld = 3;  // paletteuse compares each frame with the one before
    auto colourOf = [](int k) { return QColor::fromHsv(k * 6, 255, k % 2 ? 255 : 160); };
    QTemporaryDir dir;
    QFile file(dir.filePath("colours.gif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    {
        auto writer = MakeGifWriter(file, QSize(64, 48), 10);
        ASSERT_EQ(writer->Passes(), 2);
        int mostHeld[2] = {};
        for (int pass = 0; pass < 2; ++pass) {
            writer->BeginPass(pass);
            for (int k = 0; k < kFrames; ++k) {
                QImage frame(64, 48, QImage::Format_ARGB32_Premultiplied);
                frame.fill(colourOf(k));
                writer->Add(frame, frame.rect());
                mostHeld[pass] = std::max(mostHeld[pass], av::WrappedImagesHeld());
            }
            EXPECT_LE(mostHeld[pass], kMostHeld) << "pass " << pass;
        }
        // The mapping keeps the frame before: the count does see the frames.
        EXPECT_GE(mostHeld[1], 1);
        writer->Finish();
    }
    EXPECT_EQ(av::WrappedImagesHeld(), 0);
    file.close();

    std::set<int> all;
    for (int k = 0; k < kFrames; ++k) all.insert(k);
    const DecodedMedia media = Decode(file.fileName(), all);
    ASSERT_EQ(media.error, "");
    EXPECT_EQ(media.frames, kFrames);
    ASSERT_EQ(media.picked.size(), size_t(kFrames));
    for (const auto& [k, picture] : media.picked) {
        // Sixty colours fit the palette: each comes back as it was drawn.
        EXPECT_EQ(picture.pixelColor(32, 24).rgb(), colourOf(k).rgb()) << "frame " << k;
        EXPECT_EQ(picture.pixelColor(0, 0).rgb(), colourOf(k).rgb()) << "frame " << k;
    }
}

// Frame k is the lesson k / fps seconds after the question's press, as the
// trace pictures it: during the question, and during the walkthrough that
// started the moment the button appeared.
TEST(Export, FramesAreTheTraceSnapshotsOfTheSameMoments)
{
    QTemporaryDir dir;
    constexpr double fps = 10;
    const double button = ButtonMoment(1, 7, 5, 8);
    const int questionFrame = 12;
    const int walkthroughFrame = int(std::ceil(button * fps)) + 15;
    ASSERT_LT(questionFrame / fps, button);

    // A frame size other than the window's: both fit the lesson the same way.
    const QStringList common = kOneDigit + QStringList{"--size", "1280x720", "--fps", "10"};
    const QStringList window = {"--window", "1280x720"};
    const QString folder = dir.filePath("frames") + "/";
    ASSERT_EQ(Export(common + QStringList{"--out", folder}).code, 0);
    ASSERT_EQ(Export(common + QStringList{"--out", dir.filePath("lesson.mp4")}).code, 0);
    ASSERT_EQ(Export(common + QStringList{"--still", "1.2", "--out", dir.filePath("still.png")}).code, 0);

    const QImage questionShot = Snapshot(kOneDigit + window, questionFrame / fps, dir.filePath("q.png"));
    const QImage walkthroughShot = Snapshot(kOneDigit + window + QStringList{"--walkthrough"},
                                            walkthroughFrame / fps - button, dir.filePath("w.png"));
    ASSERT_FALSE(questionShot.isNull());
    ASSERT_FALSE(walkthroughShot.isNull());
    EXPECT_EQ(questionShot.size(), QSize(1280, 720));
    EXPECT_EQ(QImage(folder + PngFrameName(questionFrame)), questionShot);
    EXPECT_EQ(QImage(folder + PngFrameName(walkthroughFrame)), walkthroughShot);
    EXPECT_EQ(QImage(dir.filePath("still.png")), questionShot);
    // The two moments differ (the walkthrough has drawn something).
    EXPECT_LT(Psnr(questionShot, walkthroughShot), 30);

    const DecodedMedia media = Decode(dir.filePath("lesson.mp4"), {questionFrame, walkthroughFrame});
    ASSERT_EQ(media.picked.size(), 2u);
    EXPECT_GT(Psnr(media.picked[0].second, questionShot), 35);
    EXPECT_GT(Psnr(media.picked[1].second, walkthroughShot), 35);
}

// A subtraction exports as the trace pictures it: the same question, the same moment.
TEST(Export, ASubtractionsStillIsTheTraceSnapshot)
{
    QTemporaryDir dir;
    const QStringList question = {"--digits", "3", "--question", "702-258", "--speed", "8"};
    ASSERT_EQ(Export(question + QStringList{"--size", "1024x768", "--still", "1.5", "--out", dir.filePath("still.png")}).code, 0);
    const QImage shot = Snapshot(question, 1.5, dir.filePath("s.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(QImage(dir.filePath("still.png")).convertToFormat(shot.format()), shot);
    // A borrow pattern draws a subtraction.
    const Parsed parsed = ParseArguments({"--digits", "3", "--pattern", "011", "--operation", "subtraction",
                                          "--out", "a.mp4"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_EQ(parsed.options->questions.at(0).op, uf_Tarnby::kSubtraction);
}

// Every pattern of 0s and 1s an operation does not offer is refused in that
// operation's own words, whichever operation it is.
TEST(Export, APatternTheOperationDoesNotOfferIsToldWhatItsPatternsAre)
{
    for (const uf_Tarnby::TOperation op : uf_Tarnby::Operations()) {
        const QString id = QLatin1String(uf_Tarnby::FactsOf(op).id);
        for (int bits = 0; bits < 8; ++bits) {
            const QString pattern = QString::number(bits, 2).rightJustified(3, QLatin1Char('0'));
            const Parsed parsed =
                ParseArguments({"--digits", "3", "--pattern", pattern, "--operation", id, "--out", "a.mp4"});
            if (uf_Tarnby::IsOfferedPattern(op, pattern)) {
                EXPECT_TRUE(parsed.options) << id.toStdString() << " " << pattern.toStdString() << ": " << parsed.error;
                continue;
            }
            EXPECT_FALSE(parsed.options) << id.toStdString() << " " << pattern.toStdString();
            EXPECT_EQ(parsed.error, "--pattern " + pattern.toStdString() + " is not " + op->texts.patternRule);
        }
    }
}

TEST(Export, BadArgumentsAreNamedInOneLine)
{
    const QStringList lesson = {"--digits", "2", "--pattern", "01"};
    const std::pair<QStringList, const char*> cases[] = {
        {{"--pattern", "01", "--out", "a.mp4"}, "--digits"},
        {{"--digits", "6", "--pattern", "01", "--out", "a.mp4"}, "--digits"},
        {{"--digits", "2", "--out", "a.mp4"}, "--pattern"},
        {{"--digits", "2", "--pattern", "012", "--out", "a.mp4"}, "--pattern"},
        {{"--digits", "2", "--pattern", "011", "--out", "a.mp4"}, "--pattern"},
        {{"--digits", "2", "--pattern", "01", "--question", "1+2", "--out", "a.mp4"}, "--question"},
        {{"--digits", "1", "--question", "12+3", "--out", "a.mp4"}, "--question"},
        {{"--digits", "1", "--question", "5-9", "--out", "a.mp4"}, "--question"},  // below 0
        {{"--digits", "3", "--pattern", "110", "--operation", "subtraction", "--out", "a.mp4"}, "--pattern"},
        {{"--digits", "3", "--pattern", "011", "--operation", "division", "--out", "a.mp4"}, "--operation"},
        {lesson + QStringList{"--speed", "7", "--out", "a.mp4"}, "--speed"},
        {lesson + QStringList{"--size", "1920", "--out", "a.mp4"}, "--size"},
        {lesson + QStringList{"--size", "99999x10", "--out", "a.mp4"}, "--size"},
        {lesson + QStringList{"--size", "641x480", "--out", "a.mp4"}, "--size"},
        {lesson + QStringList{"--fps", "0", "--out", "a.mp4"}, "--fps"},
        {lesson + QStringList{"--out", "a.avi"}, "--out"},
        {lesson, "--out"},
        {lesson + QStringList{"--still", "3", "--out", "a.mp4"}, "--still"},
        {lesson + QStringList{"--out", "a.png"}, "--still"},
        {lesson + QStringList{"--still", "-1", "--out", "a.png"}, "--still"},
        {lesson + QStringList{"--frobnicate", "--out", "a.mp4"}, "--frobnicate"},
    };
    for (const auto& [arguments, named] : cases) {
        const Parsed parsed = ParseArguments({arguments.begin(), arguments.end()});
        EXPECT_FALSE(parsed.options) << arguments.join(' ').toStdString();
        EXPECT_NE(parsed.error.find(named), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
    // Known only once the lesson is made: the five-digit panel has no 01101,
    // and the still's moment lies after the end. Nothing is written.
    QTemporaryDir dir;
    const Result noButton = Export({"--digits", "5", "--pattern", "01101", "--out", dir.filePath("a.mp4")});
    EXPECT_EQ(noButton.code, 2);
    EXPECT_NE(noButton.err.find("--pattern"), std::string::npos);
    const Result late = Export(kOneDigit + QStringList{"--still", "3000", "--out", dir.filePath("a.png")});
    EXPECT_EQ(late.code, 2);
    EXPECT_NE(late.err.find("--still"), std::string::npos);
    EXPECT_EQ(CountLines(noButton.err) + CountLines(late.err), 2);
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    QProcess tool;
    tool.start(QStringLiteral(TARNBY_EXPORT_TOOL), {"--digits", "1", "--speed", "500"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 2);
    const QByteArray err = tool.readAllStandardError();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("--speed")) << err.toStdString();
}

TEST(Export, UnwritableDestinationSaysSoInOneLineAndLeavesNothing)
{
    QTemporaryDir dir;
    QFile plainFile(dir.filePath("file"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString destinations[] = {dir.filePath("missing/lesson.mp4"), dir.filePath("file/lesson.gif"),
                                    dir.filePath("missing/frames/"), dir.filePath("file/still.png"),
                                    dir.path() + "/"};
    for (const QString& out : destinations) {
        QStringList arguments = kOneDigit + QStringList{"--size", "320x240", "--out", out};
        if (out.endsWith(".png")) arguments += QStringList{"--still", "1"};
        const Result r = Export(arguments);
        EXPECT_EQ(r.code, 1) << out.toStdString();
        EXPECT_EQ(r.err.rfind("tarnby-export: cannot write " + QDir::toNativeSeparators(out).toStdString(), 0), 0u)
            << r.err;
        EXPECT_EQ(CountLines(r.err), 1) << r.err;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"file"});
}

// A device that takes this many bytes and then reports a full disk.
class FullDisk : public QIODevice {
public:
    explicit FullDisk(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        if (written_ + size > room_) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written_ += size;
        return size;
    }

private:
    qint64 room_, written_ = 0;
};

TEST(Export, AFullDiskStopsEveryWriterWithItsReason)
{
    QTemporaryDir dir;
    QImage frame(320, 240, QImage::Format_ARGB32_Premultiplied);
    for (const Format format : {Format::Mp4, Format::WebM, Format::Gif}) {
        FullDisk disk(2000);
        std::string failure;
        try {
            auto writer = format == Format::Gif ? MakeGifWriter(disk, frame.size(), 10)
                                                : MakeVideoWriter(disk, format, frame.size(), 10, dir.path());
            for (int pass = 0; pass < writer->Passes(); ++pass) {
                writer->BeginPass(pass);
                for (int k = 0; k < 40; ++k) {
                    frame.fill(QColor::fromHsv(k * 9, 255, 255));  // every frame new: many bytes
                    writer->Add(frame, frame.rect());
                }
            }
            writer->Finish();
        } catch (const ExportError& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, "No space left on device") << int(format);
    }
    // The MP4's scratch file goes with the failed writer.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

#ifdef Q_OS_LINUX
// The whole tool against a file-size limit: the disk fills up part way.
TEST(Export, ToolOnAFullDiskSaysSoAndLeavesNothing)
{
    QTemporaryDir dir;
    for (const char* name : {"lesson.mp4", "lesson.gif"}) {
        QProcess tool;
        tool.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{20000, 20000};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        tool.start(QStringLiteral(TARNBY_EXPORT_TOOL),
                   kOneDigit + QStringList{"--size", "640x480", "--out", dir.filePath(name)});
        ASSERT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitCode(), 1);
        const QByteArray err = tool.readAllStandardError();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith("tarnby-export: cannot write ")) << err.toStdString();
        EXPECT_TRUE(err.contains("File too large")) << err.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
#endif

// Cancelled (as the window's cancel does) or killed part way: no file.
TEST(Export, CancelledOrKilledExportLeavesNothing)
{
    QTemporaryDir dir;
    const QStringList lesson = {"--digits", "5", "--pattern", "11111", "--seed", "1", "--size", "640x360", "--progress"};
    struct Case {
        const char* out;
        bool kill;
    };
    // A killed folder export may leave its hidden folder; a file never.
    for (const Case c : {Case{"lesson.mp4", false}, Case{"lesson.gif", false}, Case{"frames/", false},
                         Case{"lesson.mp4", true}, Case{"lesson.webm", true}}) {
        SCOPED_TRACE(std::string(c.out) + (c.kill ? " killed" : " cancelled"));
        QProcess tool;
        tool.start(QStringLiteral(TARNBY_EXPORT_TOOL), lesson + QStringList{"--out", dir.filePath(c.out)});
        ASSERT_TRUE(tool.waitForReadyRead(60000));
        while (!tool.canReadLine()) ASSERT_TRUE(tool.waitForReadyRead(60000));
        EXPECT_TRUE(tool.readLine().startsWith("progress "));
        if (c.kill)
            tool.kill();
        else
            uf_Tarnby::AskExportToStop(tool);
        ASSERT_TRUE(tool.waitForFinished(60000));
        if (!c.kill) {
            EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(tool.exitCode(), 1);
            EXPECT_TRUE(tool.readAllStandardError().contains("cancelled"));
        }
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// A question set plays each question in turn, each on its own digit count,
// with a hold after each; a faulty file is named with its lines.
TEST(Export, ASetPlaysItsQuestionsInTurn)
{
    QTemporaryDir dir;
    QFile set(dir.filePath("set.txt"));
    ASSERT_TRUE(set.open(QIODevice::WriteOnly));
    set.write("# two questions\n7+5\n58+67  # carries twice\n");
    set.close();
    const QStringList common = {"--speed", "8", "--size", "320x240", "--fps", "10", "--out", dir.filePath("x.mp4")};
    const Options one = OptionsOf(QStringList{"--digits", "1", "--question", "7+5"} + common);
    const Options two = OptionsOf(QStringList{"--digits", "2", "--question", "58+67"} + common);
    Options both = OptionsOf(QStringList{"--set", dir.filePath("set.txt")} + common);
    LoadSet(both);
    ASSERT_EQ(both.questions.size(), 2u);
    EXPECT_EQ(both.questions[0].digits, 1);
    EXPECT_EQ(both.questions[1].digits, 2);
    EXPECT_NEAR(LessonLength(both, 0), LessonLength(one, 0) + LessonLength(two, 0), 0.05);

    QFile bad(dir.filePath("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("7+5\nseven+five\n");
    bad.close();
    const Result r = Export(QStringList{"--set", dir.filePath("bad.txt")} + common);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--set"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("2"), std::string::npos) << r.err;  // the faulty line
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.mp4")));
}

#ifdef Q_OS_LINUX
// The tool run as a user runs it, ended by force if it has not ended in a minute.
struct ToolResult {
    bool finished = false;
    int code = -1;
    QByteArray err;
};
ToolResult RunExportTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(TARNBY_EXPORT_TOOL), arguments);
    ToolResult r;
    r.finished = tool.waitForFinished(60000);
    if (!r.finished) {
        tool.kill();
        tool.waitForFinished();
    }
    r.code = tool.exitCode();
    r.err = tool.readAllStandardError();
    return r;
}

// A destination that exists and is not a regular file is refused and left as
// it was: a link to a device once turned the device into a file.
TEST(Export, DestinationsThatAreNotFilesAreRefusedAndLeftAsTheyWere)
{
    QTemporaryDir dir;
    const QStringList nonFiles = MakeNonFiles(dir);
    const QDir d(dir.path());
    ASSERT_TRUE(QFile::link(nonFiles[0], d.filePath("fifo-link.gif")));
    ASSERT_TRUE(QFile::link(d.filePath("device"), d.filePath("device.mp4")));
    ASSERT_TRUE(QFile::link(d.filePath("device"), d.filePath("device.webm")));
    ASSERT_TRUE(QFile::link(d.filePath("nothing"), d.filePath("dangling.png")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("fifo.gif")).constData(), 0600), 0);
    ASSERT_TRUE(d.mkdir("empty"));
    ASSERT_TRUE(QFile::link(d.filePath("empty"), d.filePath("frames")));
    for (const char* out : {"fifo-link.gif", "device.mp4", "device.webm", "dangling.png", "fifo.gif", "frames/"}) {
        SCOPED_TRACE(out);
        const QString path = d.filePath(out);
        const QFileInfo before(QDir::cleanPath(path));
        QStringList arguments = kOneDigit + QStringList{"--size", "320x240", "--fps", "2", "--out", path};
        if (path.endsWith(".png")) arguments += QStringList{"--still", "end"};
        const ToolResult r = RunExportTool(arguments);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("tarnby-export: cannot write ")) << r.err.toStdString();
        const QFileInfo after(QDir::cleanPath(path));
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_FALSE(after.isFile());
    }
    EXPECT_FALSE(QFileInfo::exists(d.filePath("nothing")));
    EXPECT_TRUE(QDir(d.filePath("empty")).isEmpty());
}

TEST(Export, APipeAsTheSetIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = MakeNonFiles(dir)[0];
    const ToolResult r = RunExportTool({"--set", fifo, "--out", dir.filePath("x.gif")});
    ASSERT_TRUE(r.finished) << "waited on the pipe";
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("not a regular file")) << r.err.toStdString();
}

// The last bytes of a file wait in a buffer until the end; a full disk there
// once went unseen and replaced the earlier file.
TEST(Export, AFullDiskAtTheEndLeavesTheEarlierFile)
{
    QTemporaryDir dir;
    const QString earlier = dir.filePath("lesson.gif");
    ASSERT_TRUE(PutFile(earlier, "earlier"));
    ExportError::Kind kind = ExportError::Kind::None;
    {
        FileSizeLimit limit(4);
        Destination destination(earlier);
        destination.File().write("GIF89a and a little more");
        try {
            destination.Commit();
        } catch (const ExportError& e) {
            kind = e.kind;
        }
    }
    EXPECT_EQ(kind, ExportError::Kind::DiskFull);
    EXPECT_EQ(FileBytes(earlier), "earlier");

    FullTmpfs disk;
    if (!disk.Ready()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    const QString keep = disk.Path("still.png");
    ASSERT_TRUE(PutFile(keep, "earlier"));
    disk.Fill();
    const ToolResult r =
        RunExportTool(kOneDigit + QStringList{"--size", "320x240", "--still", "end", "--out", keep});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();  // the tool's line only, not the PNG library's
    EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.toStdString();
    EXPECT_EQ(FileBytes(keep), "earlier");
}
#endif

// A frame folder's name may be as long as a file name can be: the hidden
// folder beside it is named within the limit too.
TEST(Export, AFrameFolderWithALongNameIsWritten)
{
    QTemporaryDir dir;
    const QString name = QString(250, QLatin1Char('f'));
    const Result r = Export(kOneDigit + QStringList{"--size", "160x120", "--fps", "1", "--out", dir.filePath(name) + "/"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.filePath(name)).filePath(PngFrameName(0))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
}

// Seconds are printed as people write them.
TEST(Export, AStillAfterTheEndNamesTheLessonsLengthPlainly)
{
    const Result r = Export({"--digits", "2", "--question", "58+67", "--still", "400", "--out", "still.png"});
    EXPECT_EQ(r.code, 2);
    const double length = LessonLength(OptionsOf({"--digits", "2", "--question", "58+67", "--out", "x.mp4"}), 0);
    const QString plain = QString::number(std::round(length * 1000) / 1000, 'g', 10);
    EXPECT_EQ(r.err, "tarnby-export: --still 400 is after the lesson's end (" + plain.toStdString() + " s)\n");
    EXPECT_EQ(r.err.find(".000"), std::string::npos);
}

}  // namespace
}  // namespace tarnby::testing
