// Worksheets: the PDF as poppler reads it back (the faces embedded, every
// question and answer where a pupil and a teacher look), and tarnby-worksheet's
// arguments and failures.
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/worksheet/worksheet.h"
#include "platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace uf_Tarnby;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};
ToolRun Tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
const QString kWorksheetTool = QStringLiteral(TARNBY_WORKSHEET_TOOL);

// A word as pdftotext -bbox places it, in points from the page's top left.
struct Word {
    double x0, y0, x1, y1;
    QString text;
    double height() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
};
struct Page {
    double width = 0, height = 0;
    std::vector<Word> words;
};

std::vector<Page> ReadWords(const QString& pdf)
{
    const ToolRun run = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Page> pages;
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(run.out); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words.push_back({m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                          m.captured(6).toDouble(), m.captured(7)});
    }
    return pages;
}

// One question read back from a page: the rows of its column form, top to
// bottom (the "+" left out), and the carry marks as the columns they carry
// from (1 = units).
struct ReadQuestion {
    std::vector<QString> rows;
    std::vector<int> carries;
    bool plus = false;
};

ReadQuestion ReadBack(const Page& page, int number)
{
    const QString label = QStringLiteral("(%1)").arg(number);
    const auto labelIt = std::find_if(page.words.begin(), page.words.end(), [&](const Word& w) { return w.text == label; });
    if (labelIt == page.words.end()) return {};
    const Word at = *labelIt;
    // The question's cell: to the next label on the right and the next row of labels below.
    double right = page.width, bottom = page.height * 0.93;  // the page number lies below
    for (const Word& w : page.words) {
        if (!w.text.startsWith(QLatin1Char('('))) continue;
        if (std::abs(w.y0 - at.y0) < 1 && w.x0 > at.x0 + 1) right = std::min(right, w.x0);
        if (w.y0 > at.y1 + 1) bottom = std::min(bottom, w.y0);
    }
    std::vector<Word> inCell;
    double tallest = 0;
    for (const Word& w : page.words)
        if (w.x0 >= at.x0 - 1 && w.x1 <= right && w.y0 > at.y1 - 1 && w.y1 <= bottom && w.text != label) {
            inCell.push_back(w);
            tallest = std::max(tallest, w.height());
        }
    ReadQuestion q;
    std::vector<Word> big, small;
    for (const Word& w : inCell) (w.height() < 0.7 * tallest ? small : big).push_back(w);
    std::sort(big.begin(), big.end(), [](const Word& a, const Word& b) { return a.y0 < b.y0 || (a.y0 == b.y0 && a.x0 < b.x0); });
    std::vector<std::vector<Word>> rows;
    for (const Word& w : big) {
        if (rows.empty() || w.y0 > rows.back().front().y0 + 0.3 * tallest) rows.emplace_back();
        rows.back().push_back(w);
    }
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
        QString text;
        for (const Word& w : row) {
            if (w.text == QLatin1String("+"))
                q.plus = true;
            else
                text += w.text;
        }
        q.rows.push_back(text);
    }
    // A carry mark stands between the answer's digits of its column and the next.
    if (rows.size() == 3) {
        std::vector<double> centres;  // answer digits, units first
        for (auto it = rows[2].rbegin(); it != rows[2].rend(); ++it) centres.push_back(it->cx());
        for (const Word& mark : small) {
            EXPECT_EQ(mark.text, QStringLiteral("1"));
            for (std::size_t k = 0; k + 1 < centres.size(); ++k)
                if (mark.cx() < centres[k] && mark.cx() > centres[k + 1]) q.carries.push_back(int(k + 1));
        }
        std::sort(q.carries.begin(), q.carries.end());
    }
    return q;
}

std::vector<int> CarriedColumns(const TQuestion& q)
{
    const QString p = CarryPattern(q);
    std::vector<int> out;
    for (int k = 1; k < p.size(); ++k)  // the highest column's carry leads the answer instead
        if (p[p.size() - k] == QLatin1Char('1')) out.push_back(k);
    return out;
}

class WorksheetPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"pdftotext", "pdffonts", "pdftoppm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing (poppler-utils)";
    }
    QTemporaryDir dir;
};

TEST_F(WorksheetPdf, QuestionsOnTheSheetAndAnswersWithCarryMarksOnTheKey)
{
    const TQuestionSet set{{{4573, 2869}, {58, 67}, {7, 5}, {99999, 1}, {450, 51}, {0, 9}, {1234, 4321}, {95, 5}},
                           U("今天的練習")};
    const QString pdf = dir.filePath(U("練習.pdf"));
    ASSERT_FALSE(WriteWorksheetPdf(set, pdf));
    const std::vector<Page> pages = ReadWords(pdf);
    ASSERT_EQ(pages.size(), 2u);  // one page of questions, the key on its own
    EXPECT_NEAR(pages[0].width / pages[0].height, 210.0 / 297.0, 0.002);  // A4
    for (std::size_t i = 0; i < set.questions.size(); ++i) {
        const TQuestion& q = set.questions[i];
        SCOPED_TRACE(QuestionText(q).toStdString());
        const ReadQuestion sheet = ReadBack(pages[0], int(i + 1));
        EXPECT_EQ(sheet.rows, (std::vector<QString>{QString::number(q.n), QString::number(q.m)}));
        EXPECT_TRUE(sheet.plus);
        const ReadQuestion key = ReadBack(pages[1], int(i + 1));
        EXPECT_EQ(key.rows, (std::vector<QString>{QString::number(q.n), QString::number(q.m),
                                                  QString::number(static_cast<long long>(q.n) + q.m)}));
        EXPECT_EQ(key.carries, CarriedColumns(q));
    }
    const ToolRun text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* heading : {"加法練習", "姓名", "班別", "日期", "答案", "今天的練習"})
        EXPECT_TRUE(text.out.contains(U(heading))) << heading;
}

// What the print dialog's printer is given: the same pages, painted on a
// printer (here one that prints to a file, as a print-to-PDF queue does).
TEST_F(WorksheetPdf, ThePrinterGetsTheSamePages)
{
    const TQuestionSet set{{{4573, 2869}, {95, 5}}, {}};
    QPrinter printer(QPrinter::HighResolution);
    tarnby::SetUpWorksheetPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(PaintWorksheet(printer, set));
    const std::vector<Page> pages = ReadWords(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].width / pages[0].height, 210.0 / 297.0, 0.002);
    const ReadQuestion key = ReadBack(pages[1], 1);
    EXPECT_EQ(key.rows, (std::vector<QString>{QStringLiteral("4573"), QStringLiteral("2869"), QStringLiteral("7442")}));
    EXPECT_EQ(key.carries, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ReadBack(pages[1], 2).carries, (std::vector<int>{1}));  // 95 + 5: the tens' carry leads the answer
}

TEST_F(WorksheetPdf, EmbedsTheFacesTheScreenShows)
{
    const QString pdf = dir.filePath(QStringLiteral("fonts.pdf"));
    ASSERT_FALSE(WriteWorksheetPdf({{{58, 67}}, {}}, pdf));
    const ToolRun fonts = Tool(QStringLiteral("pdffonts"), {pdf});
    ASSERT_EQ(fonts.exitCode, 0);
    const QStringList lines = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);  // under the header
    ASSERT_GE(lines.size(), 2);
    for (const QString& line : lines) {
        // name type encoding emb sub uni object ID: "emb" is the fourth column from the right end.
        const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 6);
        EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << line.toStdString();
    }
    // The faces the screen's labels match on this machine: a PDF names a face by
    // its PostScript name ("UKaiTW" for "AR PL UKai TW", "ComicNeue-Regular").
    QStringList embedded;
    for (const QString& line : lines) {
        QString name = line.section(QLatin1Char(' '), 0, 0);
        name = name.mid(name.indexOf(QLatin1Char('+')) + 1).section(QLatin1Char('-'), 0, 0);
        embedded += name;
    }
    for (const char* family : {platform::FontNames::InkFree, platform::FontNames::Kai}) {
        QString face = QFontInfo(platform::MakeFont(QString::fromUtf8(family), 40)).family();
        face.remove(QLatin1Char(' '));
        EXPECT_TRUE(std::any_of(embedded.begin(), embedded.end(),
                                [&](const QString& name) { return face.contains(name, Qt::CaseInsensitive); }))
            << face.toStdString() << " not in " << embedded.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(WorksheetPdf, RenderedPagesShowAnswersInkOnlyOnTheKey)
{
    const QString pdf = dir.filePath(QStringLiteral("ink.pdf"));
    ASSERT_FALSE(WriteWorksheetPdf({{{4573, 2869}, {58, 67}}, {}}, pdf));
    ASSERT_EQ(Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"), pdf,
                                               dir.filePath(QStringLiteral("page"))})
                  .exitCode,
              0);
    auto count = [](const QImage& image, auto pick) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pick(image.pixelColor(x, y))) ++n;
        return n;
    };
    // Pure blue and red, told from the navy headings' edges by how far they stand from grey.
    auto blue = [](QColor c) { return c.blue() - c.red() > 150 && c.blue() - c.green() > 150; };
    auto red = [](QColor c) { return c.red() - c.green() > 150 && c.red() - c.blue() > 150; };
    auto dark = [](QColor c) { return c.lightness() < 80; };
    const QImage sheet(dir.filePath(QStringLiteral("page-1.png")));
    const QImage key(dir.filePath(QStringLiteral("page-2.png")));
    ASSERT_FALSE(sheet.isNull());
    ASSERT_FALSE(key.isNull());
    EXPECT_GT(count(sheet, dark), 200);  // the addends and the heading
    EXPECT_EQ(count(sheet, blue), 0);    // no answers for the pupils
    EXPECT_EQ(count(sheet, red), 0);
    EXPECT_GT(count(key, blue), 20);     // the answers
    EXPECT_GT(count(key, red), 3);       // the carry marks
}

TEST(WorksheetTool, BadArgumentsGetOneLineNamingThemAndExit2)
{
    const struct {
        QStringList args;
        const char* named;
    } cases[] = {
        {{"--digits", "3", "--count", "6"}, "--out"},
        {{"--digits", "6", "--out", "a.pdf"}, "--digits"},
        {{"--digits", "x", "--out", "a.pdf"}, "--digits"},
        {{"--patterns", "012", "--out", "a.pdf"}, "--patterns: 012 is not a carry pattern"},
        {{"--patterns", "", "--out", "a.pdf"}, "--patterns"},
        {{"--digits", "3", "--patterns", "011,0110", "--out", "a.pdf"}, "--patterns: 0110 has 4 digits, but --digits is 3"},
        {{"--digits", "2", "--count", "0", "--out", "a.pdf"}, "--count"},
        {{"--digits", "2", "--count", "9999", "--out", "a.pdf"}, "--count"},
        {{"--digits", "2", "--seed", "-1", "--out", "a.pdf"}, "--seed"},
        {{"--digits", "2", "--seed", "4294967296", "--out", "a.pdf"}, "--seed"},
        {{"--digits", "2", "--out", "a.png"}, "--out"},
        {{"--digits", "2", "--out"}, "--out"},
        {{"--out", "a.pdf"}, "--digits"},
        {{"--set", "s.txt", "--digits", "2", "--out", "a.pdf"}, "--set"},
        {{"--digits", "2", "--colour", "red", "--out", "a.pdf"}, "--colour"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(kWorksheetTool, c.args);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith(QStringLiteral("tarnby-worksheet: "))) << err.toStdString();
        EXPECT_TRUE(err.contains(U(c.named))) << err.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(WorksheetTool, MakesTheSameSheetFromTheSameSeedAndReadsSets)
{
    QTemporaryDir dir;
    const QStringList args{"--digits", "3", "--patterns", "011,110", "--count", "12", "--seed", "5", "--out"};
    const ToolRun a = Tool(kWorksheetTool, args + QStringList{dir.filePath(QStringLiteral("a.pdf"))});
    const ToolRun b = Tool(kWorksheetTool, args + QStringList{dir.filePath(QStringLiteral("b.pdf"))});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_TRUE(a.out.contains(QStringLiteral("12 questions"))) << a.out.toStdString();
    EXPECT_TRUE(a.out.contains(QStringLiteral("seed 5")));
    auto text = [&](const char* name) {
        return Tool(QStringLiteral("pdftotext"), {dir.filePath(QString::fromLatin1(name)), QStringLiteral("-")}).out;
    };
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        EXPECT_EQ(text("a.pdf"), text("b.pdf"));
        EXPECT_FALSE(text("a.pdf").isEmpty());
    }

    const QString setFile = dir.filePath(QStringLiteral("set.txt"));
    ASSERT_FALSE(SaveQuestionSet({{{4573, 2869}, {58, 67}}, {}}, setFile));
    const ToolRun fromSet = Tool(kWorksheetTool, {"--set", setFile, "--out", dir.filePath(QStringLiteral("s.pdf"))});
    EXPECT_EQ(fromSet.exitCode, 0) << fromSet.err.toStdString();
    EXPECT_TRUE(fromSet.out.contains(QStringLiteral("2 questions")));

    QFile bad(dir.filePath(QStringLiteral("bad.txt")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("1+1\nabc\n");
    bad.close();
    const ToolRun refused = Tool(kWorksheetTool, {"--set", bad.fileName(), "--out", dir.filePath(QStringLiteral("x.pdf"))});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("line 2"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
}

TEST(WorksheetTool, AnUnwritableDestinationIsSaidPlainlyAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/w.pdf"));
    const ToolRun run = Tool(kWorksheetTool, {"--digits", "2", "--out", missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tarnby-worksheet: cannot write ") + missing)) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
    if (::geteuid() != 0) {  // root writes into a read-only folder anyway
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Tool(kWorksheetTool, {"--digits", "2", "--out", locked + QStringLiteral("/w.pdf")}).exitCode, 1);
        EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

}  // namespace
