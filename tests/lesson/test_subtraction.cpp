// Subtraction with borrowing: the borrow patterns and their generator, the
// marks of the written method worked out by hand, and the walkthrough on the
// real window.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/column_method/column_form.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/own_questions/set_in_progress.h"
#include "lesson/questions/question_set.h"
#include "lesson/subtraction/borrow_buttons.h"
#include "lesson/subtraction/borrow_pattern.h"
#include "platform/fonts.h"

#include <cmath>
#include <tuple>
#include <map>

namespace tarnby::testing {
namespace {

using uf_Tarnby::TBorrowMark;
using uf_Tarnby::TOperation;
using uf_Tarnby::kAddition;
using uf_Tarnby::kSubtraction;
using uf_Tarnby::TSubtractionColumn;

// The borrow pattern by its definition, column by column from the units: a
// column borrows when its digit, less what it lent, is smaller than the
// subtrahend's.
QString PatternByHand(int a, int b)
{
    const int columns = int(QString::number(a).size());
    QString p(columns, QLatin1Char('0'));
    int lent = 0;
    for (int k = columns - 1; k >= 0; --k, a /= 10, b /= 10) {
        lent = (a % 10 - lent < b % 10) ? 1 : 0;
        if (lent) p[k] = QLatin1Char('1');
    }
    return p;
}

TEST(BorrowPattern, MatchesTheDefinitionAndHandWorkedQuestions)
{
    const struct {
        int a, b;
        const char* pattern;
    } cases[] = {
        {702, 258, "011"}, {1000, 1, "0111"}, {5003, 2877, "0111"}, {345, 345, "000"},
        {13, 5, "01"},     {52, 38, "01"},    {1010, 11, "0111"},   {9, 9, "0"},
        {100, 99, "011"},  {90, 9, "01"},     {99999, 1, "00000"},
    };
    for (const auto& c : cases) EXPECT_EQ(uf_Tarnby::BorrowPattern(c.a, c.b), QString::fromLatin1(c.pattern)) << c.a << "-" << c.b;
    for (int a = 1; a < 1200; a += 7)
        for (int b = 0; b <= a; b += 3) ASSERT_EQ(uf_Tarnby::BorrowPattern(a, b), PatternByHand(a, b)) << a << "-" << b;
}

// The written method worked by hand: which marks, in which order, what each
// column subtracts, and which result digits are written.
TEST(WorkSubtraction, HandWorkedQuestions)
{
    const struct {
        int a, b;
        std::vector<TSubtractionColumn> columns;
    } cases[] = {
        {702, 258,
         {{0, {{2, 6, 1}, {1, 10, 1}, {1, 9, 2}}, true, 0, 12, 8, 4, true},
          {1, {}, false, 0, 9, 5, 4, true},
          {2, {}, false, 0, 6, 2, 4, true}}},
        {1000, 1,
         {{0, {{3, 0, 1}, {2, 10, 1}, {2, 9, 2}, {1, 10, 1}, {1, 9, 2}}, true, 0, 10, 1, 9, true},
          {1, {}, false, 0, 9, 0, 9, true},
          {2, {}, false, 0, 9, 0, 9, true},
          {3, {}, false, 0, 0, 0, 0, false}}},
        {5003, 2877,
         {{0, {{3, 4, 1}, {2, 10, 1}, {2, 9, 2}, {1, 10, 1}, {1, 9, 2}}, true, 0, 13, 7, 6, true},
          {1, {}, false, 0, 9, 7, 2, true},
          {2, {}, false, 0, 9, 8, 1, true},
          {3, {}, false, 0, 4, 2, 2, true}}},
        {345, 345,
         {{0, {}, false, 0, 5, 5, 0, true}, {1, {}, false, 0, 4, 4, 0, false}, {2, {}, false, 0, 3, 3, 0, false}}},
        {13, 5, {{0, {{1, 0, 1}}, true, 0, 13, 5, 8, true}, {1, {}, false, 0, 0, 0, 0, false}}},
        // A column that lent and then borrows itself: the ten is written beside its new value.
        {1010, 11,
         {{0, {{1, 0, 1}}, true, 0, 10, 1, 9, true},
          {1, {{3, 0, 1}, {2, 10, 1}, {2, 9, 2}}, true, 1, 10, 1, 9, true},
          {2, {}, false, 0, 9, 0, 9, true},
          {3, {}, false, 0, 0, 0, 0, false}}},
    };
    for (const auto& c : cases) {
        const auto work = uf_Tarnby::WorkSubtraction(c.a, c.b);
        ASSERT_EQ(work.size(), c.columns.size()) << c.a << "-" << c.b;
        for (std::size_t i = 0; i < work.size(); ++i) {
            const TSubtractionColumn& w = work[i];
            const TSubtractionColumn& e = c.columns[i];
            SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b) + " column " + std::to_string(i));
            EXPECT_EQ(w.column, e.column);
            EXPECT_EQ(w.marks, e.marks);
            EXPECT_EQ(w.receivesTen, e.receivesTen);
            EXPECT_EQ(w.receivingLevel, e.receivingLevel);
            EXPECT_EQ(w.top, e.top);
            EXPECT_EQ(w.bottom, e.bottom);
            EXPECT_EQ(w.difference, e.difference);
            EXPECT_EQ(w.written, e.written);
        }
    }
    EXPECT_TRUE(uf_Tarnby::WorkSubtraction(5, 6).empty());
}

TEST(WorkSubtraction, TheWrittenDigitsAreTheDifferenceForEveryPair)
{
    for (int a = 1; a < 3000; a += 13) {
        for (int b = 0; b <= a; b += 11) {
            long long written = 0, place = 1;
            bool leadingSeen = false;
            for (const TSubtractionColumn& c : uf_Tarnby::WorkSubtraction(a, b)) {
                ASSERT_GE(c.difference, 0);
                ASSERT_LE(c.difference, 9);
                ASSERT_EQ(c.receivesTen, c.top >= 10) << a << "-" << b;
                // Once a leading zero is left unwritten, so is every column above it.
                if (!c.written) leadingSeen = true;
                ASSERT_FALSE(leadingSeen && c.written) << a << "-" << b;
                written += c.difference * place;
                place *= 10;
            }
            ASSERT_EQ(written, a - b);
        }
    }
}

TEST(SubtractionGenerator, EveryPanelPatternIsDrawnExactly)
{
    for (std::uint32_t seed : {1u, 2u, 99u}) {
        std::mt19937 random(seed);
        for (const auto& place : uf_Tarnby::BorrowButtonPlaces) {
            const QString pattern = QString::fromLatin1(place.pattern);
            ASSERT_EQ(pattern.size(), place.panel + 1);
            for (int draw = 0; draw < 200; ++draw) {
                const auto pair = uf_Tarnby::DrawSubtractionForPattern(pattern, random);
                ASSERT_EQ(pair.size(), 2u);
                const int a = pair[0], b = pair[1];
                ASSERT_EQ(QString::number(a).size(), pattern.size()) << pattern.toStdString();  // no leading zero
                ASSERT_GE(b, 1);
                ASSERT_LE(b, a);
                ASSERT_EQ(PatternByHand(a, b), pattern) << a << "-" << b;
            }
        }
    }
}

TEST(SubtractionGenerator, RefusesWhatNoPanelOffers)
{
    std::mt19937 random(1);
    const std::vector<int> none{-1, -1};
    for (const char* p : {"", "1", "10", "110", "0a1", "02", "0000000000"})
        EXPECT_EQ(uf_Tarnby::DrawSubtractionForPattern(QString::fromLatin1(p), random), none) << p;
}

// Pearson's chi-square against every accepted pair equally likely, with the
// 99.9% quantile by the Wilson-Hilferty approximation.
struct Evenness {
    const char* pattern;
};
class SubtractionEvenness : public ::testing::TestWithParam<Evenness> {};

TEST_P(SubtractionEvenness, EveryFittingPairIsEquallyLikely)
{
    const QString pattern = QString::fromLatin1(GetParam().pattern);
    const int columns = int(pattern.size());
    const int lowest = columns == 1 ? 1 : int(std::pow(10, columns - 1));
    int cases = 0;
    for (int a = lowest; a < lowest * 10; ++a)
        for (int b = 1; b <= a; ++b) cases += PatternByHand(a, b) == pattern;
    const int draws = cases * 40;
    std::mt19937 random(5);
    std::map<std::pair<int, int>, int> counts;
    for (int i = 0; i < draws; ++i) {
        const auto pair = uf_Tarnby::DrawSubtractionForPattern(pattern, random);
        ++counts[{pair[0], pair[1]}];
    }
    ASSERT_LE(int(counts.size()), cases);
    const double expected = double(draws) / cases;
    double chi = (cases - int(counts.size())) * expected;
    for (const auto& [pair, n] : counts) chi += (n - expected) * (n - expected) / expected;
    const double dof = cases - 1;
    const double z = 3.09;
    const double limit = dof * std::pow(1 - 2 / (9 * dof) + z * std::sqrt(2 / (9 * dof)), 3);
    EXPECT_LT(chi, limit) << cases << " pairs";
}

INSTANTIATE_TEST_SUITE_P(Patterns, SubtractionEvenness,
                         ::testing::Values(Evenness{"0"}, Evenness{"00"}, Evenness{"01"}));

// The walkthrough on the window, at the end and at each borrow.
class SubtractionWalkthrough : public LessonTest {
protected:
    double B = 0, W = 0;
    void Walk(int digits, int a, int b)
    {
        lesson.Activate();
        lesson.ChooseOperation(kSubtraction);
        lesson.ChooseDigits(digits);
        lesson.SetSpeed(100);
        lesson.Present(a, b);
        ASSERT_TRUE(lesson.WaitForShowWorkingButton());
        lesson.ShowWorking();
        B = uf_AnimationEffect::BoxSize;
        W = grid()->Width();
    }
    void PlayToEnd() { lesson.AdvanceLessonTo(lesson.player().Length()); }
    double X(int k) const { return W - k * B; }  // k = 1 the units
    // A borrow mark's box, by hand: level 1 just above the minuend (row 1), level 2 above it.
    double MarkTop(int level) const
    {
        return 1.5 * B - uf_Tarnby::column_form::kBorrowLevelRise[level] * B - B / 2;
    }
    int Strokes()
    {
        int n = 0;
        for (platform::TRectangle* r : SeenRectangles()) n += r->RotationAngle() == uf_Tarnby::column_form::kStrikeAngle;
        return n;
    }
};

TEST_F(SubtractionWalkthrough, AcrossAZeroEveryMarkStandsWhereItIsWrittenInClass)
{
    Walk(3, 702, 258);
    // At the units column's stop: 7 crossed to 6, 0 to 10 and 10 to 9, and the ten beside the 2.
    lesson.player().SetStepMode(true);
    lesson.player().SeekTo(lesson.player().Record()->columnEnds[0] - platform::kNanosPerSecond);
    lesson.player().Next();
    ASSERT_TRUE(lesson.player().WaitingAtStop());
    EXPECT_TRUE(SeenAt("6", X(3), MarkTop(1)));
    EXPECT_TRUE(SeenAt("10", X(2), MarkTop(1)));
    EXPECT_TRUE(SeenAt("9", X(2), MarkTop(2)));
    const double tenLeft = X(1) + B / 2 - uf_Tarnby::column_form::kReceivedTenLeft[0] * B - B / 2;
    const double tenTop = 1.5 * B - uf_Tarnby::column_form::kReceivedTenRise * B - B / 2;
    EXPECT_TRUE(SeenAt("1", tenLeft, tenTop));
    EXPECT_EQ(Strokes(), 3);  // the 7, the 0 and the 10
    EXPECT_TRUE(SeenAt("4", X(1), 3 * B));
    EXPECT_FALSE(SeenAt("4", X(2), 3 * B));

    lesson.player().SetStepMode(false);
    PlayToEnd();
    for (int k = 1; k <= 3; ++k) {
        platform::TLabel* digit = SeenAt("4", X(k), 3 * B);
        ASSERT_TRUE(digit) << k;
        EXPECT_EQ(digit->FontColor(), uf_Tarnby::TAlphaColors::Blue);
    }
    // The closing statement on the answer's row, "= 444".
    EXPECT_TRUE(SeenAt("=", 2 * B, 3 * B));
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(SeenAt("4", (j + 2) * B, 3 * B)) << j;
    EXPECT_EQ(Strokes(), 3);
}

// A column's working stands clear of the result digit that grows into the
// column's cell: at each column's stop (the working still there, the digit
// in place) no text of the working touches a digit of the answer row, at the
// five digits' small boxes too.
TEST_F(SubtractionWalkthrough, TheWorkingStandsClearOfTheAnswerDigits)
{
    for (const auto& [digits, a, b] : {std::tuple{5, 90004, 8196}, std::tuple{3, 702, 258}}) {
        SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
        Walk(digits, a, b);
        lesson.player().SetStepMode(true);
        const auto ends = lesson.player().Record()->columnEnds;
        for (std::size_t column = 0; column < ends.size(); ++column) {
            lesson.player().SeekTo(ends[column] - platform::kNanosPerSecond);
            lesson.player().Next();
            ASSERT_TRUE(lesson.player().WaitingAtStop());
            // The text's extent: centred in its label, as the grid draws it.
            auto ink = [](const platform::TLabel* l) {
                const double w = platform::TextWidth(l->FontFamily(), l->FontSize(), l->Text());
                const double h = 0.7 * l->FontSize();
                return QRectF(l->X() + l->Width() / 2 - w / 2, l->Y() + l->Height() / 2 - h / 2, w, h);
            };
            std::vector<platform::TLabel*> working, answer;
            for (platform::TLabel* l : SeenLabels()) {
                if (l->FontColor() == uf_Tarnby::TAlphaColors::Blue && std::abs(l->Y() - 3 * B) < 0.01)
                    answer.push_back(l);  // the answer row's digits
                if (l->FontColor() == uf_Tarnby::TAlphaColors::Red && l->Y() > 2 * B &&
                    std::abs(l->FontSize() - main().nfSize / 2) < 0.01)
                    working.push_back(l);  // under the subtrahend, at the working's size
            }
            ASSERT_FALSE(working.empty()) << "column " << column + 1;
            for (const platform::TLabel* w : working)
                for (const platform::TLabel* d : answer)
                    EXPECT_FALSE(ink(w).intersects(ink(d)))
                        << "\"" << w->Text().toStdString() << "\" of the working over the answer's "
                        << d->Text().toStdString() << ", column " << column + 1;
        }
        lesson.player().SetStepMode(false);
    }
}

TEST_F(SubtractionWalkthrough, AThousandLessOneCrossesEveryZeroAndWritesNoLeadingZero)
{
    Walk(4, 1000, 1);
    PlayToEnd();
    EXPECT_TRUE(SeenAt("0", X(4), MarkTop(1)));
    for (int k : {2, 3}) {
        EXPECT_TRUE(SeenAt("10", X(k), MarkTop(1))) << k;
        EXPECT_TRUE(SeenAt("9", X(k), MarkTop(2))) << k;
    }
    EXPECT_EQ(Strokes(), 5);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(SeenAt("9", X(k), 3 * B)) << k;
    EXPECT_FALSE(SeenAt("0", X(4), 3 * B));  // 0999 is written 999
    for (platform::TLabel* l : SeenLabels()) EXPECT_FALSE(l->Y() == 3 * B && l->X() == X(4)) << l->Text().toStdString();
}

TEST_F(SubtractionWalkthrough, NoBorrowMakesNoMarksAndANoughtIsWrittenOnce)
{
    Walk(3, 345, 345);
    PlayToEnd();
    EXPECT_EQ(Strokes(), 0);
    for (platform::TLabel* l : SeenLabels()) EXPECT_GE(l->Y(), 0) << l->Text().toStdString();
    EXPECT_TRUE(SeenAt("0", X(1), 3 * B));
    EXPECT_FALSE(SeenAt("0", X(2), 3 * B));
    EXPECT_FALSE(SeenAt("0", X(3), 3 * B));
    EXPECT_TRUE(SeenAt("0", 3 * B, 3 * B));  // "= 0"
}

// The picture: the marks are red ink over the minuend's row, the answer blue.
TEST_F(SubtractionWalkthrough, ThePictureShowsTheMarksInRedAndTheAnswerInBlue)
{
    Walk(3, 702, 258);
    PlayToEnd();
    const QImage picture = lesson.Render();
    const QPointF origin(grid()->X(), grid()->Y());  // the window at 1024 x 768: no fitting
    auto count = [&](QRectF box, auto wanted) {
        int n = 0;
        box.translate(origin);
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x) n += wanted(picture.pixelColor(x, y));
        return n;
    };
    auto red = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; };
    // The "6" over the 7, in the row above the minuend.
    EXPECT_GT(count(QRectF(X(3), 0, B, B), red), 20);
    // The stroke through the 7 itself.
    EXPECT_GT(count(QRectF(X(3), B, B, B), red), 20);
    // Nothing crossed in the units' row, where nothing lent.
    EXPECT_EQ(count(QRectF(X(1) + B / 2, B, B / 2, B), red), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_GT(count(QRectF(X(k), 3 * B, B, B), blue), 40) << k;
}

// The lesson's choice: keys and buttons switch the panels, the headings and
// clear the grid; a question keeps its operation through replays and Next, and
// a question of one's own switches the lesson to its operation.
TEST_F(LessonTest, TheLessonChoiceSwitchesPanelsHeadingsAndClearsTheGrid)
{
    lesson.Activate();
    lesson.ChooseDigits(3);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("110")));
    ASSERT_TRUE(lesson.player().HasQuestion());
    main().Keys().Press(QKeySequence(QStringLiteral("-")));
    EXPECT_EQ(main().Operation(), kSubtraction);
    EXPECT_TRUE(grid()->Controls().empty());
    EXPECT_FALSE(lesson.player().HasQuestion());
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    EXPECT_EQ(main().Label2->Text(), QString::fromUtf8("減法計算示例"));
    EXPECT_EQ(main().txtDescription->Text(), QString::fromUtf8("三位數減法"));
    EXPECT_TRUE(main().OperationPanels[1][2]->Visible());
    EXPECT_FALSE(main().OperationPanels[0][2]->Visible());
    EXPECT_TRUE(main().OperationButtons[1]->Marked());
    EXPECT_FALSE(main().OperationButtons[0]->Marked());
    EXPECT_FALSE(lesson.PressPattern(QStringLiteral("110")));  // not a borrow pattern

    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("011")));
    const int a = main().CommonN, b = main().CommonM;
    EXPECT_EQ(uf_Tarnby::BorrowPattern(a, b), QStringLiteral("011"));
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    lesson.ShowWorking();
    lesson.AdvanceLessonTo(lesson.player().Length());
    lesson.player().Home();  // a replay: the same subtraction
    EXPECT_EQ(main().CommonOperation, kSubtraction);
    EXPECT_EQ(main().CommonN, a);
    lesson.player().SeekTo(lesson.player().Length());
    lesson.player().PresentNextQuestion();  // the pattern last pressed, drawn again
    EXPECT_EQ(uf_Tarnby::BorrowPattern(main().CommonN, main().CommonM), QStringLiteral("011"));

    // Back to addition by the button; a subtraction of one's own switches again.
    main().OperationButtons[0]->Click();
    EXPECT_EQ(main().Operation(), kAddition);
    EXPECT_EQ(main().txtDescription->Text(), QString::fromUtf8("三位數加法"));
    EXPECT_TRUE(grid()->Controls().empty());
    PresentOwnQuestion(main(), {1000, 1, kSubtraction}, nullptr);
    EXPECT_EQ(main().Operation(), kSubtraction);
    EXPECT_EQ(main().DigitCountIndex(), 3);
    EXPECT_EQ(main().CommonN, 1000);
    main().Keys().Press(QKeySequence(QStringLiteral("+")));
    EXPECT_EQ(main().Operation(), kAddition);
}

// A set may mix sums and differences: each question switches the lesson to
// its own operation as it is presented, and the file keeps the signs.
TEST_F(LessonTest, AMixedSetPresentsEachQuestionInItsOwnLesson)
{
    const uf_Tarnby::TSetParse parse = uf_Tarnby::ParseQuestionSet(QByteArray("58+67\n702 - 258\n１０００－１\n"));
    ASSERT_TRUE(parse.set.has_value());
    const auto& qs = parse.set->questions;
    ASSERT_EQ(qs.size(), 3u);
    EXPECT_EQ(qs[0], (uf_Tarnby::TQuestion{58, 67, kAddition}));
    EXPECT_EQ(qs[1], (uf_Tarnby::TQuestion{702, 258, kSubtraction}));
    EXPECT_EQ(qs[2], (uf_Tarnby::TQuestion{1000, 1, kSubtraction}));
    EXPECT_TRUE(uf_Tarnby::FormatQuestionSet(*parse.set).endsWith("58+67\n702-258\n1000-1\n"));

    lesson.Activate();
    SetInProgress& set = lesson.ownQuestions().RunningSet();
    set.Start(*parse.set);
    EXPECT_EQ(main().Operation(), kAddition);
    EXPECT_EQ(main().CommonN, 58);
    for (const auto& expected : {qs[1], qs[2]}) {
        ASSERT_TRUE(set.PresentNext());
        EXPECT_EQ(main().Operation(), expected.op);
        EXPECT_EQ(main().CommonOperation, expected.op);
        EXPECT_EQ(main().CommonN, expected.n);
        EXPECT_EQ(main().CommonM, expected.m);
        EXPECT_EQ(main().DigitCountIndex() + 1, uf_Tarnby::DigitCount(expected));
    }
}

}  // namespace
}  // namespace tarnby::testing
