// Step-by-step mode waits at each stop with nothing in mid-motion: the part
// that ended there complete (its result digits blue in their cells, its carry
// marks written, its glows out) and nothing of the next part begun, although a
// column's last glide runs on into the next column on the schedule.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include <algorithm>
#include <cmath>

namespace tarnby::testing {
namespace {

using namespace uf_AnimationEffect;
using platform::Nanoseconds;

int DigitOf(long long value, int k)
{
    for (int i = 1; i < k; ++i) value /= 10;
    return int(value % 10);
}

class StepStopTest : public LessonTest {
protected:
    bool Pending(int job) const
    {
        return std::any_of(Animation_Job.begin(), Animation_Job.end(),
                           [job](double entry) { return std::lround(entry) == job; });
    }

    // The lesson stands at stop `part` of a question N + M with `columns` columns.
    void ExpectSettledAt(std::size_t part, int columns, int N, int M, const std::string& where)
    {
        SCOPED_TRACE(where + ", stop " + std::to_string(part));
        ASSERT_TRUE(lesson.player().WaitingAtStop());
        EXPECT_EQ(lesson.time().runtime().RunningAnimationCount(), 0u) << "something stands in mid-motion";
        const int last = lesson.player().Record()->partLastJobs.at(part);
        for (int j = 1; j <= Animation_JobCounter; ++j)
            ASSERT_EQ(Pending(j), j > last) << "job " << j << " (the ended part's last job is " << last << ")";
        if (part == 0) return;  // the presentation: its jobs done, the walkthrough's all waiting

        const int done = std::min<int>(int(part), columns);  // columns written so far
        const double B = BoxSize, W = grid()->Width();
        const long long sum = static_cast<long long>(N) + M;
        int carry = 0;
        for (int k = 1; k <= done; ++k) {
            const int s = DigitOf(N, k) + DigitOf(M, k) + carry;
            carry = s / 10;
            TLabel* digit = SeenAt(QString::number(DigitOf(sum, k)), W - k * B, 2 * B);
            ASSERT_NE(digit, nullptr) << "column " << k << "'s digit is not in its cell";
            EXPECT_DOUBLE_EQ(digit->FontSize(), main().nfSize) << "column " << k;
            EXPECT_EQ(digit->FontColor(), TAlphaColors::Blue) << "column " << k;
            EXPECT_DOUBLE_EQ(digit->Opacity(), 1.0) << "column " << k;
            for (const TGlowEffect* glow : digit->Effects())
                EXPECT_FALSE(glow->Enabled()) << "column " << k << "'s digit still glows";
            if (carry && k < columns) {
                EXPECT_NE(SeenAt(QStringLiteral("1"), W - (k + 0.5) * B, 1.7 * B), nullptr)
                    << "column " << k << "'s carry mark";
            }
        }
        if (carry && done == columns) {
            EXPECT_NE(SeenAt(QStringLiteral("1"), W - (columns + 1) * B, 2 * B), nullptr) << "the leading 1";
        }
    }
};

// Every pattern button of every digit count, at the fastest, the first and the
// slowest speed, played in step mode from stop to stop as a teacher does it.
TEST_F(StepStopTest, EveryStopOfEveryPatternShowsItsPartCompleteAndTheNextNotBegun)
{
    lesson.Activate();
    lesson.player().SetStepMode(true);
    for (const int speed : {uf_Tarnby::SpeedRange.fastest, uf_Tarnby::SpeedRange.initial,
                            uf_Tarnby::SpeedRange.slowest}) {
        lesson.SetSpeed(speed);
        for (int digits = 1; digits <= uf_Tarnby::kDigitCounts; ++digits) {
            lesson.ChooseDigits(digits);
            for (platform::TButton* button : main().PatternButtons) {
                if (!button->Parent() || !button->Parent()->Visible()) continue;
                button->Click();
                const int N = main().CommonN, M = main().CommonM;
                const std::string where = std::to_string(N) + "+" + std::to_string(M) + " at speed " +
                                          std::to_string(speed) + " (pattern " + button->Text().toStdString() + ")";
                const int columns = int(std::max(QString::number(N).size(), QString::number(M).size()));
                lesson.AdvanceBy(1000);
                ExpectSettledAt(0, columns, N, M, where);
                lesson.player().Next();  // the working
                const std::size_t stops = lesson.player().Stops().size();
                for (std::size_t part = 1; part < stops; ++part) {
                    lesson.AdvanceBy(1000);
                    ASSERT_EQ(lesson.player().Position(), lesson.player().Stops()[part]) << where;
                    ExpectSettledAt(part, columns, N, M, where);
                    if (HasFatalFailure()) return;
                    if (part + 1 < stops) lesson.player().Next();
                }
            }
        }
    }
}

// At a column's stop its working ("12 − 8", "= 4") is on the grid in full for
// the class to talk about, though a straight play has faded it by then; once
// the lesson goes on it fades, so the next stop shows its own column's working
// only. Both lessons, and a five-digit subtraction's small boxes.
TEST_F(StepStopTest, AColumnsStopKeepsItsWorkingOnTheGridUntilTheLessonGoesOn)
{
    const struct {
        uf_Tarnby::TOperation op;
        int digits, N, M;
    } cases[] = {{uf_Tarnby::kAddition, 4, 2865, 3794},
                 {uf_Tarnby::kSubtraction, 3, 702, 258},
                 {uf_Tarnby::kSubtraction, 5, 90004, 8196}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.N) + (c.op == uf_Tarnby::kAddition ? "+" : "-") + std::to_string(c.M));
        lesson.Activate();
        lesson.ChooseOperation(c.op);
        PlayQuestion(c.digits, uf_Tarnby::SpeedRange.initial, c.N, c.M);
        lesson.ShowWorking();
        const auto stops = lesson.player().Stops();
        // The working's "=" (one a line, smaller than the digits), seen now.
        auto equalsSeen = [&] {
            std::vector<TLabel*> out;
            for (TLabel* l : SeenLabels())
                if (l->Text() == QStringLiteral("=") && l->FontSize() < main().nfSize) out.push_back(l);
            return out;
        };
        // A straight play has faded the working by the column's end: what the stop shows is its own.
        lesson.player().SeekTo(stops[1]);
        ASSERT_TRUE(equalsSeen().empty()) << "a straight play keeps the working at the column's end";
        lesson.player().SetStepMode(true);
        for (int column = 1; column <= c.digits; ++column) {
            lesson.player().SeekTo(stops[std::size_t(column)] - platform::kNanosPerSecond);
            lesson.player().Next();
            ASSERT_TRUE(lesson.player().WaitingAtStop()) << "column " << column;
            const double columnLeft = grid()->Width() - column * BoxSize;
            const auto shown = equalsSeen();
            EXPECT_GE(shown.size(), 1u) << "column " << column << "'s working has gone";
            for (const TLabel* l : shown) {
                EXPECT_DOUBLE_EQ(l->Opacity(), 1.0) << "column " << column;
                EXPECT_LT(l->X(), columnLeft) << "another column's working, at column " << column;
                EXPECT_GT(l->X(), columnLeft - 2 * BoxSize) << "column " << column;
            }
            if (column == c.digits) break;  // the closing statement follows
            lesson.player().Next();  // on: the working fades as the next column begins
            lesson.AdvanceBy(1.0);
            for (const TLabel* l : shown)
                EXPECT_LT(l->Opacity(), 0.01) << "column " << column << "'s working stays after the stop";
        }
        // A stop left by a seek gives the picture back as a straight play has it.
        lesson.player().SetStepMode(false);
        lesson.player().SeekTo(stops[std::size_t(c.digits)]);
        EXPECT_TRUE(equalsSeen().empty());
    }
}

// Reached by a jump rather than by playing, a stop looks the same; playing on
// from it, the next column starts on time and the lesson ends as a straight play.
TEST_F(StepStopTest, AJumpToAStopWaitsThereSettledAndPlayingOnEndsAsAStraightPlay)
{
    constexpr int N = 2865, M = 3794;  // the units column carries nothing
    PlayQuestion(4, uf_Tarnby::SpeedRange.initial, N, M);
    lesson.ShowWorking();
    const auto stops = lesson.player().Stops();
    lesson.player().SetStepMode(true);
    lesson.player().SeekTo(stops[1] - platform::kNanosPerSecond);
    lesson.player().Next();
    EXPECT_EQ(lesson.player().Position(), stops[1]);
    ExpectSettledAt(1, 4, N, M, "jumped");
    const QImage jumped = lesson.Render();

    lesson.player().SeekTo(stops[1] - platform::kNanosPerSecond);
    lesson.AdvanceBy(10);
    EXPECT_EQ(lesson.player().Position(), stops[1]);
    ExpectSettledAt(1, 4, N, M, "played");
    EXPECT_EQ(lesson.Render(), jumped) << "a stop played to and a stop jumped to differ";

    lesson.player().SetStepMode(false);
    lesson.AdvanceLessonTo(lesson.player().Length());
    const QImage end = lesson.Render();
    lesson.player().SeekTo(lesson.player().Length());
    EXPECT_EQ(lesson.Render(), end) << "the lesson played on from a stop ends unlike a straight play";
}

}  // namespace
}  // namespace tarnby::testing
