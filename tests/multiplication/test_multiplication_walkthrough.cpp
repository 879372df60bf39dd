// The walkthrough of hand-worked multiplications on the real window: at every
// stop the column's working line, the rows written so far and the carry
// marks, in use or put aside, where the exercise book has them; then the
// closing statement.
#include "hand_worked_walkthroughs.h"
#include "multiplication_walk.h"
#include "lesson/multiplication/multiplication_sign.h"

#include "lesson/multiplication/multiplication_layout.h"

namespace tarnby::testing {
namespace {

using platform::TAlphaColor;
namespace TAlphaColors = platform::TAlphaColors;
namespace layout = uf_Tarnby::multiplication_layout;

TEST_F(MultiplicationWalk, HandWorkedQuestionsReadAsTheExerciseBookAtEveryStop)
{
    for (const HandWalk& hand : HandWorkedWalkthroughs()) {
        SCOPED_TRACE(std::to_string(hand.a) + "×" + std::to_string(hand.b));
        Walk(hand.digits, hand.a, hand.b);
        ASSERT_EQ(StopCount(), hand.stops.size());
        for (std::size_t s = 0; s < hand.stops.size(); ++s) {
            SCOPED_TRACE("stop " + std::to_string(s + 1));
            ASSERT_TRUE(PlayToNextStop());
            const HandStop& stop = hand.stops[s];
            EXPECT_EQ(Working(s), stop.working);
            for (const auto& [row, text] : stop.rows) EXPECT_EQ(RowText(row), text) << "row " << row;
            for (int row = layout::RowOfProductRow(0); row <= layout::kSumRow; ++row) {
                const auto inUse = stop.marks.find(row), aside = stop.asides.find(row);
                EXPECT_EQ(Marks(row, TAlphaColors::Red), inUse == stop.marks.end() ? "" : inUse->second)
                    << "marks in use on row " << row;
                EXPECT_EQ(Marks(row, layout::kPutAsideCarryColor), aside == stop.asides.end() ? "" : aside->second)
                    << "marks put aside on row " << row;
                for (const auto& [k, mark] : MarksOf(row))
                    EXPECT_TRUE(mark->FontColor() == TAlphaColors::Red ||
                                mark->FontColor() == layout::kPutAsideCarryColor)
                        << "the mark out of column " << k << " on row " << row << " is neither in use nor aside";
            }
        }
        PlayToEnd();
        // "= 2082" under the formula, on the product's row, blue, underlined twice.
        const double top = hand.productRow * B;
        platform::TLabel* equals = SeenAt(QStringLiteral("="), 2 * B, top);
        ASSERT_NE(equals, nullptr);
        EXPECT_EQ(equals->FontColor(), TAlphaColors::Black);
        for (std::size_t j = 0; j < hand.product.size(); ++j) {
            platform::TLabel* digit = SeenAt(QString(QChar(hand.product[j])), (double(j) + 3) * B, top);
            ASSERT_NE(digit, nullptr) << "digit " << j + 1 << " of the statement";
            EXPECT_EQ(digit->FontColor(), TAlphaColors::Blue);
        }
        std::vector<std::tuple<double, double, double>> underlines;
        for (platform::TRectangle* r : SeenRectangles())
            if (r->FillColor() == TAlphaColors::Black && r->X() == 3 * B)
                underlines.emplace_back(r->Y(), r->Height(), r->Width());
        const double width = double(hand.product.size()) * B;
        EXPECT_EQ(underlines,
                  (std::vector<std::tuple<double, double, double>>{{top + B, 2, width}, {top + 1.1 * B, 2, width}}));
        const std::string lead(std::size_t(columns) - hand.product.size(), '.');
        EXPECT_EQ(RowText(hand.productRow), lead + hand.product);
    }
}

// "347 × 6" is written with its sign in the face and size of addition's "+",
// and glides into columns: 6 under the 7, × at the left of its row, the rule
// under the two rows across the column form.
TEST_F(MultiplicationWalk, ThePresentationWritesTheSignAsThePlusIsWritten)
{
    auto signs = [&](const QString& sign) {
        std::vector<std::tuple<QString, double, TAlphaColor>> out;  // face, size, colour
        for (platform::TLabel* l : SeenLabels())
            if (l->Text() == sign) out.emplace_back(l->FontFamily(), l->FontSize(), l->FontColor());
        return out;
    };
    lesson.Activate();
    lesson.ChooseDigits(3);
    lesson.SetSpeed(100);
    lesson.Present(347, 6);
    lesson.AdvanceBy(30);
    const auto plus = signs(QStringLiteral("+"));
    ASSERT_EQ(plus.size(), 2u);  // the formula's and the column form's

    Walk(3, 347, 6);
    const auto times = signs(uf_Tarnby::kTimesSign);
    EXPECT_EQ(times, plus);
    EXPECT_TRUE(SeenAt(uf_Tarnby::kTimesSign, 6 * B, 0)) << "in the formula, after 347";
    EXPECT_TRUE(SeenAt(uf_Tarnby::kTimesSign, X(4), B)) << "at the left of the second row";
    for (auto [text, k, row] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"3", 3, 0}, {"4", 2, 0}, {"7", 1, 0}, {"6", 1, 1}}) {
        platform::TLabel* digit = SeenAt(QString::fromLatin1(text), X(k), row * B);
        ASSERT_NE(digit, nullptr) << text;
        EXPECT_EQ(digit->FontColor(), TAlphaColors::Black);
    }
    std::vector<std::tuple<double, double, double>> rules;
    for (platform::TRectangle* r : SeenRectangles())
        if (r->FillColor() == TAlphaColors::Black) rules.emplace_back(r->X(), r->Y(), r->Width());
    EXPECT_EQ(rules, (std::vector<std::tuple<double, double, double>>{{X(4), 2 * B - 0.5, 4 * B}}));
}

// A two-digit multiplier's rows are added under a second rule as wide as the
// first, on the sum row's top line.
TEST_F(MultiplicationWalk, TheRowsAreAddedUnderASecondRule)
{
    Walk(3, 47, 36);
    PlayToEnd();
    std::vector<std::tuple<double, double, double>> rules;
    for (platform::TRectangle* r : SeenRectangles())
        if (r->FillColor() == TAlphaColors::Black && r->X() == X(4))
            rules.emplace_back(r->Y(), r->Width(), r->Height());
    EXPECT_EQ(rules,
              (std::vector<std::tuple<double, double, double>>{{2 * B - 0.5, 4 * B, 2}, {4 * B - 0.5, 4 * B, 2}}));
}

// A grid too small for the question presents nothing: a two-digit
// multiplier's five rows and more do not fit the one- and two-digit grids.
TEST_F(MultiplicationWalk, AQuestionTheGridCannotHoldIsNotPresented)
{
    lesson.Activate();
    lesson.ChooseDigits(2);
    const int jobs = uf_AnimationEffect::Animation_JobCounter;
    EXPECT_FALSE(uf_Tarnby::PresentMultiplication(main(), grid(), 47, 36));
    EXPECT_EQ(uf_AnimationEffect::Animation_JobCounter, jobs);
    EXPECT_TRUE(uf_Tarnby::PresentMultiplication(main(), grid(), 47, 6));
    lesson.ChooseDigits(3);
    EXPECT_TRUE(uf_Tarnby::PresentMultiplication(main(), grid(), 47, 36));
}

}  // namespace
}  // namespace tarnby::testing
