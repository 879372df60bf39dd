// Saving sets and worksheets onto a full disk or over names that are not
// files, and opening a pipe or a device as a set: the earlier file stays,
// nothing is replaced, nothing hangs, and the teacher is told why in Chinese.
#include "lesson/marking/marking_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/worksheet/worksheet.h"
#include "support/hostile_files.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;
using Kind = platform::FileFailure::Kind;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One set feeds both savers, with questions of four, two and one digits.
const TQuestionSet kSet{{{4573, 2869}, {58, 67}, {7, 5}}, {}};

// Both savers hand back a FileFailure, so one loop can put either through the same checks. The
// name labels failures and also serves as the file name on the full disk.
struct Saver {
    const char* name;
    std::function<platform::FileFailure(const QString&)> save;
};
const std::vector<Saver> kSavers{
    {"set", [](const QString& path) { return SaveQuestionSet(kSet, path); }},
    {"worksheet", [](const QString& path) { return WriteWorksheetPdf(kSet, path); }},
};

#if defined(__linux__)

// Space runs out in two ways: first under a limit on file size in an ordinary temporary directory,
// then on a tmpfs filled beforehand. The first half needs no mount, so it still counts where the
// second is skipped.
TEST(HostileFiles, EverySaverKeepsTheEarlierFileOnAFullDisk)
{
    QTemporaryDir dir;
    FullTmpfs disk;
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        const QString earlier = dir.filePath(QStringLiteral("earlier"));
        ASSERT_TRUE(PutFile(earlier, "1+1\n"));
        platform::FileFailure failure;
        {
            // The limit lives in its own block, with the failure declared outside, so that it
            // covers the save and has ended before the checks below.
            FileSizeLimit limit(8);  // fewer bytes than either file
            failure = saver.save(earlier);
        }
        EXPECT_EQ(failure.kind, Kind::DiskFull) << failure.reason.toStdString();
        EXPECT_EQ(FileBytes(earlier), "1+1\n");
    }
    // Hidden files are listed too, so a half-written temporary file left beside the target fails
    // the test even under a dotted name. Both savers used the same name, hence a single entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier"});

    if (!disk.Ready()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    // The earlier files must be in place before Fill, since afterwards there may be no room even
    // for their four bytes.
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(std::string(saver.name) + " on a full tmpfs");
        const QString keep = disk.Path(QString::fromLatin1(saver.name));
        ASSERT_TRUE(PutFile(keep, "1+1\n"));
    }
    disk.Fill();
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(std::string(saver.name) + " on a full tmpfs");
        const QString keep = disk.Path(QString::fromLatin1(saver.name));
        EXPECT_EQ(saver.save(keep).kind, Kind::DiskFull);
        EXPECT_EQ(FileBytes(keep), "1+1\n");
    }
}

TEST(HostileFiles, EverySaverRefusesNamesThatAreNotFiles)
{
    QTemporaryDir dir;
    // The order of this list matters in several tests: entry 0 is the pipe that the guard is
    // given, entry 1 a link to a device and entry 3 a link to nothing.
    const QStringList nonFiles = MakeNonFiles(dir);
    for (const Saver& saver : kSavers)
        for (const QString& name : nonFiles) {
            SCOPED_TRACE(std::string(saver.name) + " to " + name.toStdString());
            // Noted before the save, because a saver that renames its finished file over the
            // target would turn a link into a plain file.
            const bool link = QFileInfo(name).isSymLink();
            EXPECT_EQ(WithPipeGuard(nonFiles[0], [&] { return saver.save(name); }).kind, Kind::NotAFile);
            EXPECT_EQ(QFileInfo(name).isSymLink(), link);
            // isFile follows links, so this also catches a file created at the far end of the
            // dangling link, where the link itself would look unchanged.
            EXPECT_FALSE(QFileInfo(name).isFile());
        }
}

TEST(HostileFiles, APipeOrADeviceIsNoSetAndIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QStringList nonFiles = MakeNonFiles(dir);
    // /dev/zero can be read without end, so a loader that read until the end of its input would
    // not come back.
    for (const QString& name : nonFiles + QStringList{QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(name.toStdString());
        const TSetParse parse = WithPipeGuard(nonFiles[0], [&] { return LoadQuestionSet(name); });
        EXPECT_FALSE(parse.set);
        // exists follows links as well: a link to nothing counts as missing and is expected as
        // Unreadable, while a pipe or a device exists and is expected as NotAFile.
        EXPECT_EQ(parse.fault, QFileInfo(name).exists() ? TSetFault::NotAFile : TSetFault::Unreadable);
    }
    // The loader gives back a fault, not words, so the sentence is checked apart; it must say "not
    // an ordinary file".
    EXPECT_TRUE(DescribeSetFault({std::nullopt, TSetFault::NotAFile, {}}).contains(U("不是一般的檔案")));
}

// The set window: why a save failed, in the teacher's words, and nothing said
// to be saved.
TEST(HostileFiles, TheSetWindowTellsWhyASaveFailedAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QStringList nonFiles = MakeNonFiles(dir);
    QuestionSetDialog sets([] { return 1u; });
    sets.SetText(U("4573+2869\n58+67\n"));
    const QString earlier = dir.filePath(QStringLiteral("keep.txt"));
    ASSERT_TRUE(PutFile(earlier, "1+1\n"));
    {
        // The typed text is 16 bytes (10 and 6 with their line ends), well over a limit of 4.
        FileSizeLimit limit(4);
        // SaveFile returns the reason, here "The disk is full.", and an empty string on success.
        // The status line is checked separately, for the same reason and for the absence of
        // "saved".
        EXPECT_EQ(sets.SaveFile(earlier), U("磁碟已滿。"));
    }
    EXPECT_EQ(FileBytes(earlier), "1+1\n");
    EXPECT_FALSE(sets.StatusLabel()->text().contains(U("已儲存"))) << sets.StatusLabel()->text().toStdString();
    EXPECT_TRUE(sets.StatusLabel()->text().contains(U("磁碟已滿"))) << sets.StatusLabel()->text().toStdString();

    EXPECT_TRUE(sets.SaveWorksheet(nonFiles[1]).contains(U("不是一般的檔案")));  // a link to a device
    EXPECT_TRUE(sets.SaveFile(nonFiles[3]).contains(U("不是一般的檔案")));       // a link to nothing
    EXPECT_TRUE(QFileInfo(nonFiles[1]).isSymLink());
    EXPECT_TRUE(QFileInfo(nonFiles[3]).isSymLink());
}

// A new name on a full disk: no earlier file to keep, so none is said to be
// kept; that nothing was written is said instead. Over a file, it stays.
TEST(HostileFiles, ASaveUnderANewNameOnAFullDiskSaysNothingWasWritten)
{
    QTemporaryDir dir;
    QuestionSetDialog sets([] { return 1u; });
    sets.SetText(U("4573+2869\n58+67\n"));
    MarkingDialog marking([] { return 1u; });
    // The class table is filled through the window's own steps: a question, its answer (58 + 67 =
    // 125), then adding it to the class.
    marking.SetQuestions({{58, 67}}, {});
    marking.TypeAnswer(0, QStringLiteral("125"));
    marking.AddToClass();
    // The strings these calls return are dropped, as this test judges what the status line shows.
    const struct {
        const char* window;
        std::function<void(const QString&)> save;
        QLabel* status;
    } windows[] = {
        {"set", [&](const QString& path) { sets.SaveFile(path); }, sets.StatusLabel()},
        {"class table", [&](const QString& path) { marking.SaveClassTable(path); }, marking.StatusLabel()},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        const QString fresh = dir.filePath(QStringLiteral("new-") + QLatin1String(w.window));
        const QString earlier = dir.filePath(QStringLiteral("earlier-") + QLatin1String(w.window));
        ASSERT_TRUE(PutFile(earlier, "1+1\n"));
        {
            FileSizeLimit limit(4);
            w.save(fresh);
            EXPECT_FALSE(w.status->text().contains(U("原有的檔案不變"))) << w.status->text().toStdString();
            EXPECT_TRUE(w.status->text().contains(U("沒有寫入任何檔案"))) << w.status->text().toStdString();
            // Saved second on purpose: the status must change from "no file was written" to "the
            // earlier file is unchanged", so a message left over from the first save fails.
            w.save(earlier);
            EXPECT_TRUE(w.status->text().contains(U("原有的檔案不變"))) << w.status->text().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(FileBytes(earlier), "1+1\n");
    }
}

#endif

// Typed questions not yet saved are replaced by an opened file only when the
// teacher agrees; text that was opened, saved or made is replaced at once.
TEST(HostileFiles, OpeningAFileAsksBeforeReplacingTypedQuestions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("set.txt"));
    ASSERT_TRUE(PutFile(file, "7+5\n"));
    QuestionSetDialog sets([] { return 1u; });
    int asked = 0;
    bool agree = false;
    // Stands in for the question put to the teacher. Both variables are captured by reference, so
    // the test can change the answer between calls and count how often it was asked.
    sets.confirmReplace = [&] {
        ++asked;
        return agree;
    };
    EXPECT_EQ(sets.OpenFile(file), QString());  // nothing typed: nothing to ask
    EXPECT_EQ(asked, 0);

    sets.SetText(U("4573+2869\n"));  // typed
    // A refusal also gives a non-empty string, and the typed text must stay as it was.
    EXPECT_FALSE(sets.OpenFile(file).isEmpty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sets.Text(), U("4573+2869\n"));
    agree = true;
    EXPECT_EQ(sets.OpenFile(file), QString());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(sets.Text(), U("7+5\n"));

    sets.SetText(U("58+67\n"));
    ASSERT_EQ(sets.SaveFile(dir.filePath(QStringLiteral("saved.txt"))), QString());
    sets.MakeFromPatterns();
    EXPECT_EQ(sets.OpenFile(file), QString());  // saved, then made: nothing typed is lost
    // Still 2 from before, so neither the save, nor the making, nor this opening asked.
    EXPECT_EQ(asked, 2);
}

#if defined(__linux__)

// Look at finished before exitCode: after a forced end the code is not one the tool chose.
struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString out, err;
};
// The tool, ended by force if it has not ended in a minute.
ToolRun Tool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(TARNBY_WORKSHEET_TOOL), arguments);
    ToolRun r;
    // Also false when the tool could not be started.
    r.finished = p.waitForFinished(60000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(HostileFiles, TheWorksheetToolRefusesAPipeAsASetAndNamesThatAreNotFilesAsItsPdf)
{
    QTemporaryDir dir;
    const QStringList nonFiles = MakeNonFiles(dir);
    // No pipe guard here, as the tool is a process of its own: if it hangs on the pipe, Tool's
    // time limit ends it and finished stays false.
    const ToolRun pipe = Tool({"--set", nonFiles[0], "--out", dir.filePath(QStringLiteral("w.pdf"))});
    ASSERT_TRUE(pipe.finished) << "waited on the pipe";
    EXPECT_EQ(pipe.exitCode, 2);
    EXPECT_TRUE(pipe.err.contains(QStringLiteral("not a regular file"))) << pipe.err.toStdString();

    const QString device = dir.filePath(QStringLiteral("device.pdf")), dangling = dir.filePath(QStringLiteral("dangling.pdf"));
    ASSERT_TRUE(QFile::link(MakeDevice(dir, QStringLiteral("null")), device));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nothing")), dangling));
    for (const QString& pdf : {device, dangling}) {
        const ToolRun run = Tool({"--digits", "2", "--out", pdf});
        // Exit code 1 is expected for a PDF that cannot be written, against 2 for the refused set
        // above.
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo(pdf).isSymLink());
    }
    // Writing through the dangling link would have created this target.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nothing"))));

    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tarnby-worksheet"))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty());
}

#endif

}  // namespace
}  // namespace tarnby::testing
