// The formula builders: first number, sign, second number as a row of
// one-character labels, one BoxSize cell each, appearing one after another.
#include "timeline_fixture.h"

#include <clocale>

namespace timeline_test {
namespace {

// Checks the job table that the three formula builders write, and then the labels as the running
// timeline shows them. Each formula test notes the next free job number, has Record or Build write
// one job per character, and reads the shared Animation_ arrays from that number on, so nothing
// else may record in between. BoxSize sets the cell grid and has to be in place before a formula
// is recorded. A test that looks at visible labels must call Start before it moves the clock with
// At.
constexpr auto C = TTextAlign::Center;
constexpr TAlphaColor Black = TAlphaColors::Black;

enum class Builder { Addition, Multiple, Division };

// Gives the three builders one signature, so that a parameterised test can pick one by value. The
// addition builder takes no width, height or alignments, so those four are dropped for it; its
// sign is an argument instead, SignPlus here.
void Build(TfAnimation* anim, Builder builder, TControl* Sender, double aLeft, double aTop, double aStart,
           double aDuration, const TNbrArray& aNbr, const QString& aFontName, double aFontSize, TAlphaColor aFontColor,
           double aWidth, double aHeight, TTextAlign aHorzAlign, TTextAlign aVertAlign)
{
    switch (builder) {
    case Builder::Addition:
        anim->Create_Formula_Animation(Sender, aLeft, aTop, aStart, aDuration, aNbr, aFontName, aFontSize, aFontColor,
                                       SignPlus);
        break;
    case Builder::Multiple:
        anim->Create_MultipleFormula_Animation(Sender, aLeft, aTop, aStart, aDuration, aNbr, aFontName, aFontSize,
                                               aFontColor, aWidth, aHeight, aHorzAlign, aVertAlign);
        break;
    case Builder::Division:
        anim->Create_DivisionFormula_Animation(Sender, aLeft, aTop, aStart, aDuration, aNbr, aFontName, aFontSize,
                                               aFontColor, aWidth, aHeight, aHorzAlign, aVertAlign);
        break;
    }
}

class FormulaJobs : public TimelineTest {
public:
    // Cell positions come from this value: with 64 and a left edge of 192, the third character
    // stands at 192 + 2 * 64 = 320.
    FormulaJobs() { BoxSize = 64; }

    // Records a formula and returns the number of its first job.
    int Record(const TNbrArray& numbers, Builder builder = Builder::Addition, double start = 0)
    {
        // Job numbers count from 1, so the next one is the counter plus one, read before Build
        // moves it. When the builder refuses the numbers, the result names no job and must not be
        // used as an index.
        const int first = Animation_JobCounter + 1;
        Build(anim, builder, panel, 192, 10, start, 4, numbers, kInk, 48, Black, 64, 64, C, C);
        return first;
    }
    // Both ends are included. Each job in the range has to be a label job, because its entry is
    // used without a check for null.
    static QStringList Texts(int first, int last)
    {
        QStringList texts;
        for (int z = first; z <= last; ++z) texts << Animation_Label[z]->Text();
        return texts;
    }
};

// ---------------------------------------------------------------------------
// Cells and rhythm: 0.25 s between characters, one beat more after the sign.

struct RowCase {
    std::string name;
    TNbrArray numbers;
    QStringList texts;
    std::vector<double> offsets;  // unscaled start of each character after aStart
};
void PrintTo(const RowCase& c, std::ostream* os) { PrintCase(c, os); }

class FormulaRow : public FormulaJobs, public ::testing::WithParamInterface<RowCase> {};

// Two inert jobs come first and the start is 2, so a builder that counted from job 1 or ignored
// aStart would fail. With {7, 5} the last character is job 5 and starts at (2 + 0.75) * 0.5 =
// 1.375 s.
TEST_P(FormulaRow, CharactersFillConsecutiveCellsInReadingOrderToTheRhythm)
{
    const RowCase& c = GetParam();
    anim->time_Scale = 0.5;
    RecordInertJobs(2);
    const int first = Record(c.numbers, Builder::Addition, 2);
    const int n = int(c.texts.size());
    // Asserted, not just expected: the loop below indexes up to first + n - 1, which exists only
    // if every character got its job.
    ASSERT_EQ(Animation_JobCounter, first + n - 1);
    EXPECT_EQ(Texts(first, first + n - 1), c.texts);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        TLabel* label = Animation_Label[first + k];
        EXPECT_DOUBLE_EQ(label->X(), 192 + 64.0 * k);
        EXPECT_DOUBLE_EQ(label->Y(), 10.0);
        // Unscaled times in, each scaled once by the timeline.
        EXPECT_DOUBLE_EQ(Animation_JobStart[first + k], (2 + c.offsets[k]) * 0.5);
        // The fade-in takes the whole 4 s of the formula's duration, scaled by 0.5 to 2 s.
        EXPECT_DOUBLE_EQ(Animation_Opacity[first + k]->Duration(), 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FormulaRow,
    ::testing::Values(RowCase{"SevenPlusFive", {7, 5}, {"7", "+", "5"}, {0, 0.25, 0.75}},
                      RowCase{"ThreeDigitsAndTwo",
                              {345, 78},
                              {"3", "4", "5", "+", "7", "8"},
                              {0, 0.25, 0.5, 0.75, 1.25, 1.5}},
                      RowCase{"FiveDigitsAndOne",
                              {12345, 6},
                              {"1", "2", "3", "4", "5", "+", "6"},
                              {0, 0.25, 0.5, 0.75, 1.0, 1.25, 1.75}},
                      RowCase{"OneDigitAndFive",
                              {6, 12345},
                              {"6", "+", "1", "2", "3", "4", "5"},
                              {0, 0.25, 0.75, 1.0, 1.25, 1.5, 1.75}},
                      RowCase{"MoreNumbersThanTwo", {12, 34, 56}, {"1", "2", "+", "3", "4"}, {0, 0.25, 0.5, 1.0, 1.25}},
                      RowCase{"SignedAndFractional",
                              {2.5, -7},
                              {"2", QString::fromLatin1(std::localeconv()->decimal_point), "5", "+", "-", "7"},
                              {0, 0.25, 0.5, 0.75, 1.25, 1.5}}),
    CaseName());

TEST_F(FormulaJobs, RowAppearsCharacterByCharacterOnTheRunningTimeline)
{
    const int first = Record({7, 5});
    TLabel* seven = Animation_Label[first];
    TLabel* sign = Animation_Label[first + 1];
    TLabel* five = Animation_Label[first + 2];
    anim->Start();

    At(0.005);
    EXPECT_TRUE(seven->Visible());
    EXPECT_FALSE(sign->Visible());
    // This is the sign's own start time. A job shows just after its time, not at it, hence the
    // second reading 5 ms later.
    At(0.25);
    EXPECT_FALSE(sign->Visible());
    At(0.255);
    EXPECT_TRUE(sign->Visible());
    EXPECT_FALSE(five->Visible());
    At(0.755);
    EXPECT_TRUE(five->Visible());
    At(2.005);  // grown in half of the 4 s
    EXPECT_DOUBLE_EQ(seven->FontSize(), 48.0);
    // The 7 began to fade in at 0.005, so 2 of its 4 s have passed.
    EXPECT_NEAR(seven->Opacity(), 0.5, 1e-9);
    // The 5 came last, at 0.755, and fades in for 4 s, so at 4.755 the whole row has settled.
    At(4.755);
    for (TLabel* label : {seven, sign, five}) {
        EXPECT_DOUBLE_EQ(label->Opacity(), 1.0);
        EXPECT_DOUBLE_EQ(label->FontSize(), 48.0);
        EXPECT_EQ(label->FontColor(), Black);
    }
}

// ---------------------------------------------------------------------------
// The three builders.

struct BuilderCase {
    std::string name;
    Builder builder;
    QString sign;
};
void PrintTo(const BuilderCase& c, std::ostream* os) { PrintCase(c, os); }

class EveryBuilder : public FormulaJobs, public ::testing::WithParamInterface<BuilderCase> {};

// {84, 21} makes five jobs, with the sign third, at first + 2. The family differs from kInk, and
// 10 by 20 from the 64 box, so a value taken from the wrong place shows.
TEST_P(EveryBuilder, WritesItsSignInInkFreeAndTheDigitsInTheGivenFamily)
{
    const BuilderCase& c = GetParam();
    const int first = Animation_JobCounter + 1;
    // Width, height and alignments passed in are not read: every cell is BoxSize, centred.
    Build(anim, c.builder, panel, 192, 0, 0, 4, {84, 21}, "Comic", 48, Black, 10, 20, TTextAlign::Leading,
          TTextAlign::Trailing);
    ASSERT_EQ(Animation_JobCounter, first + 4);
    EXPECT_EQ(Texts(first, first + 4), (QStringList{"8", "4", c.sign, "2", "1"}));
    for (int z = first; z <= first + 4; ++z) {
        TLabel* label = Animation_Label[z];
        EXPECT_EQ(label->FontFamily(), z == first + 2 ? kInk : QStringLiteral("Comic"));
        EXPECT_DOUBLE_EQ(label->Width(), 64.0);
        EXPECT_DOUBLE_EQ(label->Height(), 64.0);
        EXPECT_EQ(label->HorzAlign(), C);
        EXPECT_EQ(label->VertAlign(), C);
    }
    EXPECT_TRUE(messages.empty());
}

// With three inert jobs in the table beforehand, both a job added and a table emptied by the
// refusal would change the count. Clearing the messages on each pass makes the comparison mean one
// message per call.
TEST_P(EveryBuilder, FewerThanTwoNumbersShowsTheMessageOnceAndRecordsNothing)
{
    RecordInertJobs(3);
    const int objects = OwnedObjects(panel);
    for (const TNbrArray& numbers : {TNbrArray{}, TNbrArray{5}}) {
        messages.clear();
        Record(numbers, GetParam().builder);
        EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Not sufficient parameters")});
        EXPECT_EQ(Animation_JobCounter, 3);
        EXPECT_EQ(Animation_Job.size(), 3u);
        EXPECT_EQ(OwnedObjects(panel), objects);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signs, EveryBuilder,
    ::testing::Values(BuilderCase{"Addition", Builder::Addition, "+"},
                      BuilderCase{"Multiple", Builder::Multiple, "x"},
                      BuilderCase{"Division", Builder::Division, QString(QChar(0x00F7))}),
    CaseName());

TEST(NumberText, WritesNumbersInGeneralFormatWithUpToFifteenDigits)
{
    // The expected strings are built with the C locale's decimal point, so they also hold where
    // that is a comma.
    const QString point = QString::fromLatin1(std::localeconv()->decimal_point);
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(345), "345");
    EXPECT_EQ(NumberText(-7), "-7");
    EXPECT_EQ(NumberText(99999), "99999");
    EXPECT_EQ(NumberText(123456789012345), "123456789012345");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0" + point + "3");  // 15 significant digits, not 17
    EXPECT_EQ(NumberText(2.5), "2" + point + "5");
}

}  // namespace
}  // namespace timeline_test
