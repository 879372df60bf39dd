// Multiplication through the trace, the window's choice and the own-question
// reader: the working lines and rows of hand-worked questions read back from
// the job table, a pattern's question, the choice by click and key, and the
// ways a teacher types a multiplication.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/operations/operation_list.h"
#include "lesson/questions/own_question.h"
#include "trace/trace.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace tarnby::testing {
namespace {

using uf_Tarnby::kMultiplication;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The trace's lines, and those after the walkthrough line.
struct Trace {
    std::vector<QJsonObject> lines;
    std::vector<QJsonObject> Walkthrough() const
    {
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [](const QJsonObject& o) { return o[QStringLiteral("event")] == QStringLiteral("walkthrough"); });
        return at == lines.end() ? std::vector<QJsonObject>{} : std::vector<QJsonObject>(at + 1, lines.end());
    }
};

Trace TraceOf(const QStringList& arguments)
{
    const trace::Parsed parsed = trace::ParseArguments(arguments);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    if (!parsed.options) return {};
    std::ostringstream out, err;
    EXPECT_EQ(trace::Run(*parsed.options, out, err), 0) << err.str();
    Trace t;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        t.lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    return t;
}

int Int(const QJsonObject& o, const char* key) { return o[QLatin1String(key)].toInt(); }
double Num(const QJsonObject& o, const char* key) { return o[QLatin1String(key)].toDouble(); }
bool Near(double a, double b) { return std::abs(a - b) < 0.01; }

// The walkthrough's working lines as the class reads them: the characters
// that glide (or are written) to one working row, left to right, a line
// lasting until one of its characters is wiped. `tops` are the working rows'
// tops in pixels.
std::vector<QString> WorkingLines(const std::vector<QJsonObject>& jobs, const std::vector<double>& tops)
{
    std::map<int, QString> text;
    std::map<int, double> left;        // the label's x as it was created or last moved across
    std::map<int, double> wiped;       // when its hide job starts
    struct Arrival {
        double time, x, top;
        int label;
    };
    std::vector<Arrival> arrivals;
    const auto isWorkingTop = [&](double top) {
        return std::any_of(tops.begin(), tops.end(), [top](double t) { return Near(t, top); });
    };
    std::map<std::pair<int, double>, double> movedAcross;  // (label, start) -> x
    for (const QJsonObject& j : jobs)
        if (Int(j, "type") == 203) movedAcross[{Int(j, "target"), Num(j, "start")}] = Num(j, "to");
    for (const QJsonObject& j : jobs) {
        const int type = Int(j, "type");
        if (type == 101) {
            text[Int(j, "job")] = j[QStringLiteral("text")].toString();
            if (isWorkingTop(Num(j, "top")))
                arrivals.push_back({Num(j, "start"), Num(j, "left"), Num(j, "top"), Int(j, "job")});
            left[Int(j, "job")] = Num(j, "left");
        } else if (type == 204 && isWorkingTop(Num(j, "to"))) {
            const int label = Int(j, "target");
            const auto across = movedAcross.find({label, Num(j, "start")});
            arrivals.push_back({Num(j, "start"), across != movedAcross.end() ? across->second : left[label], Num(j, "to"), label});
        } else if (type == 102 && !wiped.count(Int(j, "target"))) {
            wiped[Int(j, "target")] = Num(j, "start");
        }
    }
    std::stable_sort(arrivals.begin(), arrivals.end(), [](const Arrival& a, const Arrival& b) { return a.time < b.time; });
    std::vector<std::vector<Arrival>> lines;
    double lineEnds = -1;
    for (const Arrival& a : arrivals) {
        if (lines.empty() || a.time >= lineEnds || !Near(a.top, lines.back().front().top)) {
            lines.emplace_back();
            lineEnds = 1e9;
        }
        lines.back().push_back(a);
        if (wiped.count(a.label)) lineEnds = std::min(lineEnds, wiped[a.label]);
    }
    std::vector<QString> out;
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(), [](const Arrival& a, const Arrival& b) { return a.x < b.x; });
        QString s;
        for (const Arrival& a : line) s += text[a.label];
        out.push_back(s);
    }
    return out;
}

// The digits that turn blue (the method's results) on a row of the column
// form, read left to right, each standing in a column's box: x = W - k·B for
// k from 1 to `columns` (the closing statement, blue too, stands further left).
QString BlueRow(const std::vector<QJsonObject>& jobs, double top, double width, double box, int columns)
{
    std::map<int, QString> text;
    std::map<int, double> x, y;
    std::map<int, double> blue;  // label -> its x when it turned blue
    for (const QJsonObject& j : jobs) {
        const int type = Int(j, "type"), label = type == 101 ? Int(j, "job") : Int(j, "target");
        if (type == 101) {
            text[label] = j[QStringLiteral("text")].toString();
            x[label] = Num(j, "left");
            y[label] = Num(j, "top");
        } else if (type == 203) {
            x[label] = Num(j, "to");
        } else if (type == 204) {
            y[label] = Num(j, "to");
        } else if (type == 205 && j[QStringLiteral("color")] == QStringLiteral("#FF0000FF") && Near(y[label], top)) {
            blue[label] = x[label];
        }
    }
    std::vector<std::pair<double, QString>> cells;
    for (const auto& [label, at] : blue) {
        const double k = (width - at) / box;
        if (k > columns + 0.5) continue;
        EXPECT_TRUE(Near(k, std::round(k))) << text[label].toStdString() << " at " << at << " stands in no column";
        cells.push_back({at, text[label]});
    }
    std::sort(cells.begin(), cells.end());
    QString row;
    for (const auto& c : cells) row += c.second;
    return row;
}

// On the three-digit grid: boxes of 64 px, 961 px across; a row's working
// line stands a tenth of a box under its top.
constexpr double kBox = 64, kWidth = 961;
constexpr int kColumns = 6;  // the column form's: the closing statement starts further left
constexpr double WorkingTop(int row) { return (row + 0.1) * kBox; }

TEST(MultiplicationTrace, ByOneDigitEachColumnsLineAndTheProductWorkedByHand)
{
    const Trace t = TraceOf({"--operation", "multiplication", "--question", "347x6", "--walkthrough"});
    ASSERT_FALSE(t.lines.empty());
    const QJsonObject question = t.lines.front();
    EXPECT_EQ(question[QStringLiteral("event")], QStringLiteral("question"));
    EXPECT_EQ(Int(question, "first"), 347);
    EXPECT_EQ(Int(question, "second"), 6);
    EXPECT_EQ(question[QStringLiteral("operation")].toString(), U("×"));
    const std::vector<QJsonObject> walk = t.Walkthrough();
    ASSERT_FALSE(walk.empty());
    // 7 × 6 = 42: 2 down, 4 carried; 4 × 6 + 4 = 28; 3 × 6 + 2 = 20, written whole.
    EXPECT_EQ(WorkingLines(walk, {WorkingTop(2)}),
              (std::vector<QString>{U("7×6=42"), U("4×6+4=28"), U("3×6+2=20")}));
    EXPECT_EQ(BlueRow(walk, 2 * kBox, kWidth, kBox, kColumns), U("2082"));
}

TEST(MultiplicationTrace, ByTwoDigitsBothRowsAndTheirSumWorkedByHand)
{
    // 47 × 36 picks the three-digit grid: the two-digit one has no sixth row.
    const Trace t = TraceOf({"--question", "47*36", "--walkthrough"});
    ASSERT_FALSE(t.lines.empty());
    EXPECT_EQ(t.lines.front()[QStringLiteral("operation")].toString(), U("×"));
    const std::vector<QJsonObject> walk = t.Walkthrough();
    // Units row: 7 × 6 = 42, 4 × 6 + 4 = 28 → 282. Tens row from a 0: 7 × 3 = 21,
    // 4 × 3 + 2 = 14 → 1410. Added: 2 + 0, 8 + 1, 2 + 4, 1 → 1692.
    const std::vector<QString> lines = WorkingLines(walk, {WorkingTop(2), WorkingTop(3)});
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<QString>(lines.begin(), lines.begin() + 4),
              (std::vector<QString>{U("7×6=42"), U("4×6+4=28"), U("7×3=21"), U("4×3+2=14")}));
    EXPECT_EQ(BlueRow(walk, 2 * kBox, kWidth, kBox, kColumns), U("282"));
    EXPECT_EQ(BlueRow(walk, 3 * kBox, kWidth, kBox, kColumns), U("1410"));
    EXPECT_EQ(BlueRow(walk, 4 * kBox, kWidth, kBox, kColumns), U("1692"));
}

// A carry pattern of the multiplicand, worked from the definition: column i
// computes a_i × m + c_i and is "1" when that reaches 10.
QString PatternByHand(int a, int m)
{
    QString pattern(QString::number(a).size(), QLatin1Char('0'));  // one character a column
    int carry = 0;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i, a /= 10) {
        const int p = (a % 10) * m + carry;
        pattern[i] = p >= 10 ? QLatin1Char('1') : QLatin1Char('0');
        carry = p / 10;
    }
    return pattern;
}

TEST(MultiplicationTrace, APatternDrawsAQuestionThatCarriesAsItSays)
{
    const struct {
        const char* digits;
        const char* pattern;
    } cases[] = {{"1", "0"}, {"1", "1"}, {"3", "101"}, {"3", "000"}, {"4", "0110"}, {"5", "11111"}};
    for (const auto& c : cases)
        for (const char* seed : {"1", "2", "99"}) {
            SCOPED_TRACE(std::string(c.pattern) + " seed " + seed);
            const Trace t = TraceOf({"--digits", c.digits, "--operation", "multiplication", "--pattern", c.pattern,
                                     "--seed", seed});
            ASSERT_FALSE(t.lines.empty());
            const QJsonObject q = t.lines.front();
            EXPECT_EQ(q[QStringLiteral("operation")].toString(), U("×"));
            const int a = Int(q, "first"), m = Int(q, "second");
            EXPECT_EQ(QString::number(a).size(), QString::fromLatin1(c.digits).toInt());
            EXPECT_GE(m, 2);
            EXPECT_LE(m, 9);
            EXPECT_EQ(PatternByHand(a, m), U(c.pattern)) << a << "×" << m;
        }
}

TEST(MultiplicationTrace, AQuestionTooBigForTheGridNamedIsRefused)
{
    for (const QStringList& arguments : {QStringList{"--digits", "2", "--question", "47x36"},
                                         QStringList{"--digits", "3", "--question", "1234x5"},
                                         QStringList{"--question", "347x123"}}) {
        const trace::Parsed parsed = trace::ParseArguments(arguments);
        EXPECT_FALSE(parsed.options) << arguments.join(' ').toStdString();
    }
    EXPECT_NE(trace::Usage().find("--operation addition|subtraction|multiplication"), std::string::npos);
}

// The choice by its button and by each of its keys, from either other lesson:
// its button held in, its heading, its panels.
TEST_F(LessonTest, MultiplicationIsChosenByItsButtonAndItsKeys)
{
    lesson.Activate();
    lesson.ChooseDigits(3);
    const auto chosen = [this] {
        EXPECT_EQ(main().Operation(), kMultiplication);
        for (const uf_Tarnby::TOperation op : uf_Tarnby::Operations())
            EXPECT_EQ(main().OperationButtons[std::size_t(uf_Tarnby::OperationIndex(op))]->Marked(), op == kMultiplication);
        EXPECT_EQ(main().Label2->Text(), U("乘法計算示例"));
        EXPECT_TRUE(main().OperationPanels[2][2]->Visible());
        EXPECT_FALSE(main().OperationPanels[0][2]->Visible());
        EXPECT_EQ(main().txtDescription->Text(), U("三位數乘法"));
    };
    main().OperationButtons[2]->Click();
    chosen();
    // The keypad's *, Shift+8's * on the main keys, and x.
    for (const char* key : {"*", "Shift+*", "X"}) {
        SCOPED_TRACE(key);
        main().OperationButtons[0]->Click();
        ASSERT_EQ(main().Operation(), uf_Tarnby::kAddition);
        ASSERT_TRUE(main().Keys().Press(QKeySequence(QString::fromLatin1(key))[0]));
        chosen();
    }
}

// Every way a teacher types a multiplication reads through the part as the
// same question; a number too long for it is named as such.
TEST(OwnMultiplication, EveryWayOfTypingItReadsAsOneQuestion)
{
    const struct {
        const char* typed;
        int n, m;
    } read[] = {{"347x6", 347, 6},   {"347×6", 347, 6},     {"347*6", 347, 6},  {"347X6", 347, 6},
                {"３４７×６", 347, 6}, {"347 ＊ 6", 347, 6}, {"47*36", 47, 36}, {"123x0", 123, 0},
                {"0×7", 0, 7},      {"99999x99", 99999, 99}};
    for (const auto& c : read) {
        SCOPED_TRACE(c.typed);
        const uf_Tarnby::TEntryCheck check = uf_Tarnby::CheckQuestionText(U(c.typed));
        ASSERT_TRUE(check.question) << check.message.toStdString();
        EXPECT_EQ(check.question->n, c.n);
        EXPECT_EQ(check.question->m, c.m);
        EXPECT_EQ(check.question->op, kMultiplication);
        EXPECT_EQ(uf_Tarnby::QuestionText(*check.question), QString::number(c.n) + U("×") + QString::number(c.m));
    }
    const struct {
        const char* typed;
        uf_Tarnby::TEntryFault fault;
    } refused[] = {{"347x123", uf_Tarnby::TEntryFault::TooLong},  {"123456x7", uf_Tarnby::TEntryFault::TooLong},
                   {"347x", uf_Tarnby::TEntryFault::MissingAddend}, {"0347x6", uf_Tarnby::TEntryFault::LeadingZero}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        const uf_Tarnby::TEntryCheck check = uf_Tarnby::CheckQuestionText(U(c.typed));
        EXPECT_FALSE(check.question);
        EXPECT_EQ(check.fault, c.fault);
    }
}

}  // namespace
}  // namespace tarnby::testing
