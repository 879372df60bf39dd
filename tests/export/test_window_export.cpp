// The window's 匯出: what it asks the tool for, and the tool run as its own
// process from a lesson on the grid, finished or cancelled.
#include "harness/lesson_harness.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/export/lesson_exporter.h"
#include "lesson/marking/marking.h"
#include "support/hostile_files.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;

// Checks the window's export in two layers: plain functions that turn a dialog's choice, a request
// and a finished path into a destination, an argument list and a folder, then whole runs started
// from a lesson harness. In most runs a canned answer replaces the file chooser, Export() starts
// the work, and events are pumped until the exporter stops running. Results are read from the
// messages the harness collected and from a temporary directory. A question must be on the grid
// before Export() gets as far as asking for a file.
TEST(WindowExport, TheSaveDialogsChoiceBecomesTheDestination)
{
    // The number is the chosen format's index, which decides the suffix; index 3 gives a folder,
    // marked by a trailing slash. A suffix already there is kept in its own case, so "a.MP4" gains
    // nothing. An empty choice, or an index with no format such as 9, gives an empty destination.
    const std::tuple<QString, int, QString> cases[] = {
        {"/tmp/a", 0, "/tmp/a.mp4"},         {"/tmp/a.mp4", 0, "/tmp/a.mp4"},  {"/tmp/a.MP4", 0, "/tmp/a.MP4"},
        {"/tmp/a", 1, "/tmp/a.webm"},        {"/tmp/a", 2, "/tmp/a.gif"},      {"/tmp/frames", 3, "/tmp/frames/"},
        {"/tmp/frames/", 3, "/tmp/frames/"}, {"/tmp/still", 4, "/tmp/still.png"}, {"", 0, ""},
        {"/tmp/a", 9, ""},
    };
    for (const auto& [chosen, format, expected] : cases) EXPECT_EQ(DestinationFor(chosen, format), expected) << chosen.toStdString();
}

TEST(WindowExport, ArgumentsNameTheQuestionOnTheGridAsAList)
{
    const QStringList video = ExportArguments({3, 123, 989, 42, "/tmp/x y; rm -rf ~.mp4"});
    EXPECT_EQ(video, (QStringList{"--digits", "3", "--question", "123+989", "--speed", "42", "--progress", "--out",
                                  "/tmp/x y; rm -rf ~.mp4"}));
    const QStringList still = ExportArguments({1, 7, 5, 30, "/tmp/s.png"});
    EXPECT_EQ(still.mid(still.size() - 2), (QStringList{"--still", "end"}));
    EXPECT_FALSE(video.contains("--focus"));
    ExportRequest grid{1, 7, 5, 30, "/tmp/g.gif"};
    grid.focus = true;
    EXPECT_TRUE(ExportArguments(grid).contains("--focus")) << "the grid only, as the focus view shows it";
    ExportRequest difference{3, 934, 869, 30, "/tmp/d.mp4"};
    difference.operation = kSubtraction;
    EXPECT_EQ(ExportArguments(difference).mid(2, 2), (QStringList{"--question", "934-869"}));
}

TEST(WindowExport, TheFolderOpenedAfterAnExport)
{
    const std::pair<QString, QString> cases[] = {
        {"/tmp/a/lesson.mp4", "/tmp/a"},
        {"/tmp/a/frames/", "/tmp/a/frames"},  // a folder of frames: the folder made
        {"/tmp/a/../b/still.png", "/tmp/b"},
    };
    // Made absolute the platform's way: Windows puts a drive before a rooted path.
    for (const auto& [out, folder] : cases)
        EXPECT_EQ(FolderToOpen(out), QFileInfo(folder).absoluteFilePath()) << out.toStdString();
}

// Pumps events while waiting, since a plain sleep would hold up whatever the exporter must handle
// on this thread. Returns true at once if nothing is running.
bool WaitUntilDone(const LessonExporter& exporter, int ms = 120000)
{
    QDeadlineTimer deadline(ms);
    while (exporter.Running() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asks the exporter, not the deadline, so a run that ends just as time expires still counts as
    // done.
    return !exporter.Running();
}

class WindowExportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        lesson.Activate();
        exporter.toolPath = QStringLiteral(TARNBY_EXPORT_TOOL);
    }
    // Answers in place of the save dialog. The lambda copies path and format because it is called
    // after this function has returned.
    void Choose(const QString& path, int format)
    {
        exporter.chooseFile = [=](const QString&, int& f) {
            f = format;
            return path;
        };
    }
    // Declared before the exporter, which is built from lesson.main(); destruction runs in
    // reverse, so the exporter goes first.
    LessonHarness lesson{3};
    LessonExporter exporter{lesson.main()};
    QTemporaryDir dir;
};

// 匯出 stands under the own-question buttons, inside every pattern panel and
// clear of its border (it once lay across the bottom border of four of them).
TEST_F(WindowExportRun, TheButtonStandsInsideEveryPatternPanel)
{
    // A control's position is relative to its parent, so the parents' offsets are added up: (10,
    // 20) in a panel at (100, 50) becomes (110, 70). Only then can controls with different parents
    // be compared.
    auto sceneRect = [](const TControl* c) {
        QRectF r(c->X(), c->Y(), c->Width(), c->Height());
        for (const TControl* p = c->Parent(); p; p = p->Parent()) r.translate(p->X(), p->Y());
        return r;
    };
    const QRectF button = sceneRect(exporter.Button());
    for (int digits = 1; digits <= kDigitCounts; ++digits) {
        lesson.ChooseDigits(digits);
        // Shrinking the panel by 1 on each side leaves its border out, so a button touching the
        // edge fails.
        EXPECT_TRUE(sceneRect(lesson.main().PatternPanels[digits - 1]).adjusted(1, 1, -1, -1).contains(button))
            << digits << " digits";
        for (const TControl* other : {static_cast<const TControl*>(lesson.ownQuestions().EntryButton()),
                                      static_cast<const TControl*>(lesson.ownQuestions().SetButton()),
                                      static_cast<const TControl*>(lesson.main().paneCAL_Left)})
            EXPECT_FALSE(button.intersects(sceneRect(other)));
        // Only buttons on a visible parent count; those of a hidden panel may share the place
        // without being seen.
        for (const TButton* b : lesson.main().PatternButtons)
            if (b->Parent()->Visible()) {
                EXPECT_FALSE(button.intersects(sceneRect(b))) << b->Text().toStdString();
            }
    }
}

TEST_F(WindowExportRun, WithoutAQuestionItSaysWhatToDoFirst)
{
    bool asked = false;
    // Notes the call and returns an empty path, so a chooser reached by mistake would show up in
    // asked.
    exporter.chooseFile = [&](const QString&, int&) { return asked = true, QString(); };
    exporter.Export();
    EXPECT_FALSE(asked);
    ASSERT_EQ(lesson.messages.size(), 1u);
    EXPECT_FALSE(exporter.Running());
}

TEST_F(WindowExportRun, TheQuestionOnTheGridIsExportedAndTheFileNamed)
{
    lesson.ChooseDigits(2);
    lesson.SetSpeed(12);
    lesson.Present(58, 67);
    // The request is read from the lesson as it stands, so it must carry the digits and speed just
    // set.
    EXPECT_EQ(exporter.RequestFor("x.gif").digits, 2);
    EXPECT_EQ(exporter.RequestFor("x.gif").speed, 12);
    Choose(dir.filePath("lesson"), 4);  // the still of the finished working
    exporter.Export();
    ASSERT_TRUE(WaitUntilDone(exporter));
    ASSERT_EQ(lesson.messages.size(), 1u);
    // The chosen name had no suffix; the message must name the file really written, in the
    // platform's own path style.
    EXPECT_TRUE(lesson.messages[0].contains(QDir::toNativeSeparators(dir.filePath("lesson.png"))))
        << lesson.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("lesson.png")));
}

// The question on the grid goes out in its own operation, whichever way it
// came there (a pattern button of 減法, a question of 批改's), and the name
// offered says it.
TEST_F(WindowExportRun, ASubtractionIsExportedAndNamedAsOne)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the subtraction lesson", [this] {
             lesson.ChooseOperation(kSubtraction);
             lesson.ChooseDigits(3);
             lesson.Present(934, 869);
         }},
        {"a question of 批改's", [this] { lesson.marking().Show({934, 869, kSubtraction}, std::nullopt); }},
    };
    for (const auto& [way, present] : ways) {
        lesson.ChooseOperation(kAddition);
        present();
        ASSERT_EQ(lesson.main().CommonN, 934) << way;
        QString suggested;
        exporter.chooseFile = [&](const QString& s, int&) { return suggested = s, QString(); };
        exporter.Export();
        EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("934-869")) << way;
        EXPECT_EQ(ExportArguments(exporter.RequestFor("x.mp4")).mid(2, 2), (QStringList{"--question", "934-869"}))
            << way;
    }
}

// The save dialog itself, as the teacher answers it: the picture chosen on
// its own row, and the folder opened from the message after.
TEST_F(WindowExportRun, TheSaveDialogOffersThePictureAndTheMessageOpensTheFolder)
{
    lesson.ChooseDigits(1);
    lesson.Present(7, 5);
    QStringList asked;
    lesson.time().runtime().askSink = [&](const QString& text, const QString& action) {
        asked += text + "|" + action;
        return true;  // 「打開資料夾」
    };
    // Answers the dialog once it is up: the picture, the still's format, a name.
    int offered = -1;
    // Must be called before Export(): the dialog blocks there in its own event loop, and the
    // queued timer fires inside it. picture and name are captured by value because they are gone
    // by then. An empty name cancels the dialog.
    auto answer = [&](int picture, const QString& name) {
        QTimer::singleShot(0, [&, picture, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QComboBox* pictures = nullptr;
            // The dialog has combo boxes of its own, so the right one is known by its item count
            // and first entry.
            for (QComboBox* box : dialog->findChildren<QComboBox*>())
                if (box->count() == int(ExportPictures.size()) && box->itemText(0) == QString::fromUtf8("整個視窗"))
                    pictures = box;
            ASSERT_NE(pictures, nullptr) << "the dialog offers the picture";
            // Read before the index is changed, so it holds what the dialog offered by itself.
            offered = pictures->currentIndex();
            if (name.isEmpty()) return dialog->reject();
            pictures->setCurrentIndex(picture);
            dialog->selectNameFilter(QString::fromUtf8(ExportFormats[4].filter));
            dialog->selectFile(name);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();  // the dialog's own checks, as its button
        });
    };
    answer(1, dir.filePath("grid"));
    exporter.Export();
    EXPECT_EQ(offered, 0) << "the whole window first";
    // Row 1 of the picture box is the grid only, and the choice outlives the dialog in later
    // requests.
    EXPECT_TRUE(exporter.RequestFor("x.png").focus);
    ASSERT_TRUE(WaitUntilDone(exporter));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("grid.png")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith(QString::fromUtf8("|打開資料夾"))) << asked[0].toStdString();
    EXPECT_EQ(lesson.openedPages, (std::vector<QUrl>{QUrl::fromLocalFile(dir.path())}));

    answer(0, {});  // the next time: the last picture offered first; cancelled
    exporter.Export();
    EXPECT_EQ(offered, 1);
    EXPECT_FALSE(exporter.Running());
}

TEST_F(WindowExportRun, CancelLeavesNoFileAndNoMessage)
{
    lesson.ChooseDigits(5);
    lesson.PressPattern("11111");
    Choose(dir.filePath("lesson"), 0);
    exporter.Export();
    ASSERT_TRUE(exporter.Running());
    QDeadlineTimer started(60000);  // frames under way
    // Waits for progress above zero so that the cancel lands in the middle of the work. The loop
    // also ends if the run stops early, which the next assertion catches.
    while (!started.hasExpired() && exporter.Percent() == 0 && exporter.Running())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(exporter.Running());
    exporter.Cancel();
    ASSERT_TRUE(WaitUntilDone(exporter));
    EXPECT_TRUE(lesson.messages.empty());
    // Hidden entries are listed too, so a partial file under a dotted name would be found.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The reason in the teacher's words, whatever the tool said in English.
TEST_F(WindowExportRun, AnUnwritableDestinationIsToldInChinese)
{
    lesson.ChooseDigits(1);
    lesson.Present(7, 5);
    // The folder "missing" is never created, so the destination cannot be opened.
    Choose(dir.filePath("missing/lesson"), 0);
    exporter.Export();
    ASSERT_TRUE(WaitUntilDone(exporter));
    ASSERT_EQ(lesson.messages.size(), 1u);
    EXPECT_EQ(lesson.messages[0], QString::fromUtf8("匯出失敗，沒有留下檔案：找不到這個資料夾。"));

#ifdef Q_OS_LINUX
    {
        // The limit must last until the run is over, so the block holds both the start and the
        // wait.
        FileSizeLimit limit(20000);  // the tool inherits it: its disk fills part way
        Choose(dir.filePath("full"), 4);  // the finished working as PNG: quickly made
        exporter.Export();
        ASSERT_TRUE(WaitUntilDone(exporter));
    }
    // The count includes the first failure's message, still in the list.
    ASSERT_EQ(lesson.messages.size(), 2u);
    EXPECT_EQ(lesson.messages[1], QString::fromUtf8("匯出失敗，沒有留下檔案：磁碟已滿。"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("full.png")));
#endif
}

// A name that is not a regular file is refused before the export starts.
TEST_F(WindowExportRun, ANameThatIsNotAFileIsRefusedAndLeftAsItWas)
{
    lesson.ChooseDigits(1);
    lesson.Present(7, 5);
#if defined(_WIN32)
    const QString link = dir.filePath("nul.mp4");  // Windows' null device, in every folder
#else
    const QString link = dir.filePath("device.mp4");
    ASSERT_TRUE(QFile::link(MakeDevice(dir, "null"), link));
#endif
    Choose(link, 0);
    exporter.Export();
    EXPECT_FALSE(exporter.Running());
    ASSERT_EQ(lesson.messages.size(), 1u);
    EXPECT_TRUE(lesson.messages[0].contains(QString::fromUtf8("不是一般的檔案"))) << lesson.messages[0].toStdString();
#if !defined(_WIN32)
    EXPECT_TRUE(QFileInfo(link).isSymLink());
#endif
}

}  // namespace
}  // namespace tarnby::testing
