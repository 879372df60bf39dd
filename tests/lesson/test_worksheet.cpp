// Worksheets: the PDF as poppler reads it back (the faces embedded, every
// question and answer where a pupil and a teacher look), and tarnby-worksheet's
// arguments and failures.
#include "../tool_run.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/worksheet/worksheet.h"
#include "lesson/worksheet/worksheet_layout.h"
#include "platform/fonts.h"
#include "support/folder_locks.h"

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

namespace {

using namespace uf_Tarnby;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

using tarnby::testing::Tool;
using tarnby::testing::ToolRun;
const QString kWorksheetTool = QStringLiteral(TARNBY_WORKSHEET_TOOL);

// A word as pdftotext -bbox places it, in points from the page's top left.
struct Word {
    double x0, y0, x1, y1;
    QString text;
    double height() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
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
    std::vector<QString> carryTexts;  // what each of them says, in the order of `carries`
    bool plus = false;
    // Where the marks stand, in boxes (a row's pitch): across, from the
    // boundary of the columns they lie between; down, from the rule under the
    // addends (positive below it).
    std::vector<double> markOffBoundary, markBelowRule;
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
        std::vector<std::pair<int, QString>> found;
        for (const Word& mark : small) {
            for (std::size_t k = 0; k + 1 < centres.size(); ++k)
                if (mark.cx() < centres[k] && mark.cx() > centres[k + 1]) {
                    found.emplace_back(int(k + 1), mark.text);
                    const double pitch = centres[k] - centres[k + 1];
                    const double rule = (rows[1].back().cy() + rows[2].back().cy()) / 2;  // by the units
                    q.markOffBoundary.push_back((mark.cx() - (centres[k] + centres[k + 1]) / 2) / pitch);
                    q.markBelowRule.push_back((mark.cy() - rule) / pitch);
                }
        }
        std::sort(found.begin(), found.end());
        for (const auto& [column, text] : found) {
            q.carries.push_back(column);
            q.carryTexts.push_back(text);
        }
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
        if (const QString tool = tarnby::testing::MissingPdfTool(); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is missing (poppler-utils)";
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
        EXPECT_EQ(key.carryTexts, std::vector<QString>(key.carries.size(), QStringLiteral("1")));  // a sum carries 1
        // As the walkthrough leaves them on the screen: centred on the columns'
        // boundary, just under the rule, above the middle of the answer's digits.
        for (std::size_t j = 0; j < key.carries.size(); ++j) {
            EXPECT_NEAR(key.markOffBoundary[j], 0, 0.08) << "carry from column " << key.carries[j];
            EXPECT_GT(key.markBelowRule[j], 0.05) << "carry from column " << key.carries[j];
            EXPECT_LT(key.markBelowRule[j], 0.4) << "carry from column " << key.carries[j];
        }
    }
    const ToolRun text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* heading : {"加法練習", "姓名", "班別", "日期", "答案", "今天的練習"})
        EXPECT_TRUE(text.out.contains(U(heading))) << heading;
}

// A carry mark on the key says how much is carried: a sum's is 1, a
// product's whatever the column's product has over its units digit.
TEST_F(WorksheetPdf, TheKeyWritesWhatEachCarryIs)
{
    const struct {
        TQuestion q;
        std::vector<int> columns;  // carried from, 1 the units
        std::vector<const char*> texts;
    } cases[] = {
        {{58, 67}, {1}, {"1"}},
        {{347, 6, kMultiplication}, {1, 2}, {"4", "2"}},   // 7 × 6 = 42, 4 × 6 + 4 = 28
        {{999, 9, kMultiplication}, {1, 2}, {"8", "8"}},   // 81, 81 + 8 = 89
        {{405, 3, kMultiplication}, {1}, {"1"}},           // 15, then 0 × 3 + 1 = 1 carries none
        {{123, 3, kMultiplication}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuestionText(c.q).toStdString());
        const QString pdf = dir.filePath(QStringLiteral("carries.pdf"));
        ASSERT_FALSE(WriteWorksheetPdf({{c.q}, {}}, pdf));
        const std::vector<Page> pages = ReadWords(pdf);
        ASSERT_EQ(pages.size(), 2u);
        const ReadQuestion key = ReadBack(pages[1], 1);
        ASSERT_EQ(key.rows.size(), 3u);
        EXPECT_EQ(key.rows[2], QString::number(AnswerOf(c.q)));
        EXPECT_EQ(key.carries, c.columns);
        std::vector<QString> texts;
        for (const char* t : c.texts) texts.push_back(U(t));
        EXPECT_EQ(key.carryTexts, texts);
    }
}

// A two-digit multiplier's key is written as the walkthrough works it: the
// units row and the tens row (its 0 written) under the rule, then the product
// under a second rule. The pupils' page has boxes for them and no answer.
TEST_F(WorksheetPdf, TheKeyOfATwoDigitMultiplierShowsItsRows)
{
    const struct {
        TQuestion q;
        std::vector<const char*> key;  // the key's rows, top to bottom
    } cases[] = {
        {{47, 36, kMultiplication}, {"47", "36", "282", "1410", "1692"}},
        {{250, 40, kMultiplication}, {"250", "40", "000", "10000", "10000"}},
        {{99999, 99, kMultiplication}, {"99999", "99", "899991", "8999910", "9899901"}},
        {{347, 6, kMultiplication}, {"347", "6", "2082"}},
    };
    auto withoutSign = [](std::vector<QString> rows) {
        for (QString& row : rows) row.remove(QChar(0x00D7));
        return rows;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuestionText(c.q).toStdString());
        const QString pdf = dir.filePath(QStringLiteral("rows.pdf"));
        ASSERT_FALSE(WriteWorksheetPdf({{c.q}, {}}, pdf));
        const std::vector<Page> pages = ReadWords(pdf);
        ASSERT_EQ(pages.size(), 2u);
        std::vector<QString> expected;
        for (const char* row : c.key) expected.push_back(U(row));
        EXPECT_EQ(withoutSign(ReadBack(pages[1], 1).rows), expected);
        EXPECT_EQ(withoutSign(ReadBack(pages[0], 1).rows), (std::vector<QString>{expected[0], expected[1]}));
    }
}

// The heading (and the PDF's title, the key's heading) names the set's
// operation: a sheet of differences is no addition practice.
TEST_F(WorksheetPdf, TheHeadingNamesTheSetsOperation)
{
    const TQuestion sum{58, 67}, difference{702, 258, kSubtraction}, product{347, 6, kMultiplication};
    const std::pair<std::vector<TQuestion>, const char*> cases[] = {
        {{sum, {4573, 2869}}, "加法練習"},
        {{difference, {934, 869, kSubtraction}}, "減法練習"},
        {{product, {47, 36, kMultiplication}}, "乘法練習"},
        // A mix is headed by what fits all it holds, whichever it mixes.
        {{difference, sum}, "計算練習"},
        {{product, sum}, "計算練習"},
        {{sum, difference, product}, "計算練習"},
    };
    const char* const headings[] = {"加法練習", "減法練習", "乘法練習", "加減法練習", "計算練習"};
    for (const auto& [questions, heading] : cases) {
        SCOPED_TRACE(heading);
        const QString pdf = dir.filePath(U(heading) + QStringLiteral(".pdf"));
        ASSERT_FALSE(WriteWorksheetPdf({questions, {}}, pdf));
        auto page = [&](const char* number) {
            return Tool(QStringLiteral("pdftotext"), {"-f", number, "-l", number, pdf, QStringLiteral("-")}).out.remove(' ');
        };
        const QString sheet = page("1"), key = page("2");
        EXPECT_TRUE(sheet.contains(U(heading))) << sheet.toStdString();
        EXPECT_TRUE(key.contains(U(heading) + U("答案"))) << key.toStdString();
        for (const char* other : headings)
            if (!U(heading).contains(U(other))) {
                EXPECT_FALSE(sheet.contains(U(other))) << other;
                EXPECT_FALSE(key.contains(U(other))) << other;
            }
        QString title;
        for (const QString& line : Tool(QStringLiteral("pdfinfo"), {pdf}).out.split('\n'))
            if (line.startsWith(QStringLiteral("Title:"))) title = line.mid(6).trimmed();
        EXPECT_EQ(title, U(heading)) << "the PDF's title";
    }
}

// What the print dialog's printer is given: the same pages, painted on a
// printer (here one that prints to a file, as a print-to-PDF queue does).
TEST_F(WorksheetPdf, ThePrinterGetsTheSamePages)
{
    const TQuestionSet set{{{4573, 2869}, {95, 5}}, {}};
    QPrinter printer(QPrinter::HighResolution);
    tarnby::SetUpWorksheetPrinter(printer, set);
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

// The pages as pdftoppm draws them, at a resolution where a box is several pixels.
std::vector<QImage> Rendered(const QString& pdf, const QString& prefix)
{
    if (Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf, prefix})
            .exitCode != 0)
        return {};
    std::vector<QImage> pages;
    for (int i = 1;; ++i) {
        QImage page(QStringLiteral("%1-%2.png").arg(prefix).arg(i));
        if (page.isNull()) page = QImage(QStringLiteral("%1-%2.png").arg(prefix).arg(i, 2, 10, QLatin1Char('0')));
        if (page.isNull()) break;
        pages.push_back(page.convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}
bool Dark(QColor c) { return c.lightness() < 80; }
bool SkyBlue(QColor c) { return c.blue() - c.red() > 25 && c.green() - c.red() > 15; }

TEST_F(WorksheetPdf, TheHeadingHasAPlaceForNameClassNumberAndDateWithinTheMargins)
{
    const QString pdf = dir.filePath(QStringLiteral("heading.pdf"));
    ASSERT_FALSE(WriteWorksheetPdf({{{4573, 2869}}, {}}, pdf));
    const std::vector<Page> pages = ReadWords(pdf);
    ASSERT_FALSE(pages.empty());
    // The four captions on one line, in the order a pupil fills them in.
    std::vector<const Word*> captions;
    for (const char* caption : {"姓名：", "班別：", "學號：", "日期："}) {
        const auto it = std::find_if(pages[0].words.begin(), pages[0].words.end(),
                                     [&](const Word& w) { return w.text.startsWith(U(caption)); });
        ASSERT_NE(it, pages[0].words.end()) << caption;
        captions.push_back(&*it);
    }
    for (std::size_t i = 1; i < captions.size(); ++i) {
        EXPECT_NEAR(captions[i]->y0, captions[0]->y0, 1);
        EXPECT_GT(captions[i]->x0, captions[i - 1]->x1);
    }
    // The lines to write on end where the rule under the heading ends.
    const std::vector<QImage> images = Rendered(pdf, dir.filePath(QStringLiteral("heading")));
    ASSERT_FALSE(images.empty());
    const QImage& sheet = images[0];
    int ruleY = 0, ruleEnd = 0, inkEnd = 0;
    for (int y = 0; y < sheet.height() / 6; ++y)  // the heading, above the first question's boxes
        for (int x = 0; x < sheet.width(); ++x)
            if (SkyBlue(sheet.pixelColor(x, y))) {
                ruleY = y;
                ruleEnd = std::max(ruleEnd, x);
            }
    ASSERT_GT(ruleEnd, sheet.width() / 2) << "the rule under the heading";
    for (int y = 0; y < ruleY - 1; ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (Dark(sheet.pixelColor(x, y))) inkEnd = std::max(inkEnd, x);
    EXPECT_LE(inkEnd, ruleEnd);
    EXPECT_GT(inkEnd, ruleEnd - 0.05 * sheet.width()) << "the date's line reaches to near the margin";
}

// The key's note names how the set was made; a list of patterns too long for
// its line loses whole patterns from its middle and keeps the seed.
TEST_F(WorksheetPdf, ALongNoteIsCutBetweenPatterns)
{
    QStringList patterns;
    for (int p = 0; p < 32; ++p) patterns += QStringLiteral("%1").arg(p, 5, 2, QLatin1Char('0'));
    const TQuestionSet set = MakeQuestionSet(patterns, 32, 5);
    ASSERT_TRUE(set.origin.contains(QStringLiteral("11111")));
    const QString pdf = dir.filePath(QStringLiteral("note.pdf"));
    ASSERT_FALSE(WriteWorksheetPdf(set, pdf));
    const int pages = int(ReadWords(pdf).size());
    const QString key = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pages),
                                                            QStringLiteral("-l"), QString::number(pages), pdf,
                                                            QStringLiteral("-")})
                            .out;
    const QStringList lines = key.split(QLatin1Char('\n'));
    const auto note = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(U("造出")); });
    ASSERT_NE(note, lines.end()) << key.toStdString();
    SCOPED_TRACE(note->toStdString());
    EXPECT_TRUE(note->contains(U("、…、")));
    EXPECT_TRUE(note->trimmed().endsWith(U("種子 5")));
    EXPECT_TRUE(note->contains(QStringLiteral("00000")));
    EXPECT_TRUE(note->contains(QStringLiteral("11111")));
    static const QRegularExpression digits(QStringLiteral("[01]+"));
    for (auto it = digits.globalMatch(note->section(U("種子"), 0, 0)); it.hasNext();) {
        const QString shown = it.next().captured();
        EXPECT_TRUE(patterns.contains(shown)) << shown.toStdString() << " is not a whole pattern";
    }
}

// Twelve questions, the usual set, fill the pupils' page down to near its
// foot at every digit count, in boxes no smaller than 8 mm.
TEST_F(WorksheetPdf, TwelveQuestionsUseThePage)
{
    for (int digits = 1; digits <= 5; ++digits) {
        SCOPED_TRACE(digits);
        const QString pattern = QString(digits, QLatin1Char('1'));
        const TQuestionSet set = MakeQuestionSet({pattern}, 12, 7);
        const QString pdf = dir.filePath(QStringLiteral("fill%1.pdf").arg(digits));
        ASSERT_FALSE(WriteWorksheetPdf(set, pdf));
        const std::vector<QImage> images = Rendered(pdf, dir.filePath(QStringLiteral("fill%1").arg(digits)));
        ASSERT_EQ(images.size(), 2u);  // the questions on one page, the key on another
        const QImage& sheet = images[0];
        int lowest = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (Dark(sheet.pixelColor(x, y))) lowest = y;  // the line under the last row's answers
        EXPECT_GT(lowest, 0.8 * sheet.height());
        EXPECT_LT(lowest, 0.95 * sheet.height());
    }
}

// Every count a set may have, at every width: the questions all find a place,
// none runs past the page's margins or into its neighbour, and the boxes stay
// within the sizes given.
TEST(WorksheetLayout, EveryQuestionFitsInsideThePageInBoxesOfTheGivenSizes)
{
    using namespace worksheet_page;
    for (const TBoxRange range : {kPupilBoxes, kKeyBoxes})
        for (int wide = 2; wide <= 6; ++wide)
            for (int count = 1; count <= kMaxSetQuestions; ++count) {
                const TSheetLayout l = LayOutQuestions(count, wide, range);
                SCOPED_TRACE(QStringLiteral("%1 questions %2 boxes wide, boxes from %3")
                                 .arg(count).arg(wide).arg(range.smallest).toStdString());
                ASSERT_GE(l.pages * l.perPage, count);
                ASSERT_LE(l.perPage, l.across * l.down);
                ASSERT_LT((l.pages - 1) * l.perPage, count) << "no empty page";
                ASSERT_GE(l.box, range.smallest);
                ASSERT_LE(l.box, range.largest);
                // The last row's boxes end above the footer; a question and the gap beside it fit its column.
                ASSERT_LE((l.down - 1) * l.rowPitch + (kNumberBoxes + 3) * l.box, kUsableHeight + 1e-6);
                ASSERT_GE(l.rowPitch, kQuestionBoxesHigh * l.box - 1e-6);
                ASSERT_LE(l.across * l.columnPitch, kUsableWidth + 1e-6);
                ASSERT_GE(l.columnPitch, (wide + kGapBesideBoxes) * l.box - 1e-6);
            }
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

// A subtraction's key shows its borrow marks in red over the minuend: the
// pupils' page has none, and a subtraction without a borrow has none either.
TEST_F(WorksheetPdf, TheKeyOfASubtractionShowsItsBorrowMarks)
{
    auto redOnKey = [&](const uf_Tarnby::TQuestion& q, const QString& name) {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        EXPECT_FALSE(WriteWorksheetPdf({{q}, {}}, pdf));
        EXPECT_EQ(Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                                   pdf, dir.filePath(name)})
                      .exitCode,
                  0);
        const QImage key(dir.filePath(name + QStringLiteral("-2.png")));
        const QImage sheet(dir.filePath(name + QStringLiteral("-1.png")));
        EXPECT_FALSE(key.isNull());
        int keyRed = 0, sheetRed = 0;
        auto red = [](QColor c) { return c.red() - c.green() > 150 && c.red() - c.blue() > 150; };
        for (int y = 0; y < key.height(); ++y)
            for (int x = 0; x < key.width(); ++x) keyRed += red(key.pixelColor(x, y));
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) sheetRed += red(sheet.pixelColor(x, y));
        EXPECT_EQ(sheetRed, 0) << name.toStdString();
        return keyRed;
    };
    const uf_Tarnby::TOperation sub = uf_Tarnby::kSubtraction;
    EXPECT_GT(redOnKey({702, 258, sub}, QStringLiteral("borrow")), 30);  // 6, 10, 9, the ten and three strokes
    EXPECT_EQ(redOnKey({789, 123, sub}, QStringLiteral("noborrow")), 0);
}

// A subtraction's boxes keep a row above the minuend for the borrow marks:
// on the key every mark stands inside the boxes, on the pupils' page the row
// is there, empty, for the pupils' own marks. A sum has no such row.
TEST_F(WorksheetPdf, ASubtractionsBoxesHaveARowForTheBorrowMarks)
{
    auto rows = [&](const uf_Tarnby::TQuestion& q, const QString& name) {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        EXPECT_FALSE(WriteWorksheetPdf({{q}, {}}, pdf));
        EXPECT_EQ(Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                                   pdf, dir.filePath(name)})
                      .exitCode,
                  0);
        struct Found {
            int boxLines = 0;  // the key's horizontal box lines, under the heading
            int redAbove = 0;  // red pixels above the boxes' top line
            int redInside = 0;
        } found;
        const QImage key(dir.filePath(name + QStringLiteral("-2.png")));
        EXPECT_FALSE(key.isNull());
        if (key.isNull()) return found;
        const int below = int(key.height() * (worksheet_page::kMargin + worksheet_page::kHeadingHeight) /
                              worksheet_page::kHeight);
        auto skyblue = [](QColor c) { return c.blue() > 200 && c.red() < 190 && c.blue() - c.red() > 60; };
        auto red = [](QColor c) { return c.red() - c.green() > 150 && c.red() - c.blue() > 150; };
        int top = -1;
        bool onLine = false;
        for (int y = below; y < key.height(); ++y) {
            int blue = 0;
            for (int x = 0; x < key.width(); ++x) blue += skyblue(key.pixelColor(x, y));
            const bool line = blue > 40;  // a horizontal line across the boxes, one or two pixels thick
            if (line && top < 0) top = y;
            if (line && !onLine) ++found.boxLines;
            onLine = line;
        }
        for (int y = below; y < key.height(); ++y)
            for (int x = 0; x < key.width(); ++x)
                if (red(key.pixelColor(x, y))) (y < top ? found.redAbove : found.redInside)++;
        return found;
    };
    const uf_Tarnby::TOperation sub = uf_Tarnby::kSubtraction;
    const auto borrow = rows({702, 258, sub}, QStringLiteral("borrow"));
    EXPECT_GT(borrow.redInside, 30);
    EXPECT_EQ(borrow.redAbove, 0) << "a mark stands over the boxes' top edge";
    const auto sum = rows({58, 67}, QStringLiteral("sum"));
    EXPECT_GT(borrow.boxLines, sum.boxLines) << "no row for the borrow marks";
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
        {{"--operation", "division", "--digits", "2", "--out", "a.pdf"}, "--operation"},
        {{"--operation", "subtraction", "--patterns", "100", "--out", "a.pdf"}, "--patterns: 100 is not a borrow pattern"},
        {{"--patterns", "100", "--operation", "subtraction", "--out", "a.pdf"}, "--patterns: 100 is not a borrow pattern"},
        {{"--operation", "subtraction", "--set", "s.txt", "--out", "a.pdf"}, "--set"},
        {{"--diagnostic", "--patterns", "011", "--out", "a.pdf"}, "--diagnostic"},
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
    if (const QString tool = tarnby::testing::MissingPdfTool(); !tool.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is missing (poppler-utils)";
    EXPECT_EQ(text("a.pdf"), text("b.pdf"));
    EXPECT_FALSE(text("a.pdf").isEmpty());

    // Differences from borrow patterns: every 3-digit borrow pattern in turn without --patterns.
    const ToolRun differences = Tool(kWorksheetTool, {"--operation", "subtraction", "--digits", "3", "--count", "8",
                                                      "--seed", "5", "--out", dir.filePath(QStringLiteral("d.pdf"))});
    ASSERT_EQ(differences.exitCode, 0) << differences.err.toStdString();
    EXPECT_TRUE(differences.out.contains(QStringLiteral("8 questions"))) << differences.out.toStdString();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString sheet = text("d.pdf");
        EXPECT_TRUE(sheet.contains(QChar(0x2212))) << "the minus sign";
        EXPECT_FALSE(sheet.contains(QLatin1Char('+'))) << sheet.toStdString();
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
    if (tarnby::testing::FolderLocksHold()) {
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Tool(kWorksheetTool, {"--digits", "2", "--out", locked + QStringLiteral("/w.pdf")}).exitCode, 1);
        EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

}  // namespace
