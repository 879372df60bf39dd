// Going back to the question before and on again, as slides go: the keys of
// the window's table on the lesson's own assembly, with and without step
// mode, and through a running set.
#include "lesson_fixture.h"
#include "lesson/own_questions/own_questions.h"

#include <QImage>

namespace tarnby::testing {
namespace {

using platform::Nanoseconds;
using uf_Tarnby::TQuestion;

class QuestionHistoryTest : public LessonTest {
protected:
    void SetUp() override
    {
        lesson.Activate();
        lesson.SetSpeed(30);
        lesson.ChooseDigits(2);
    }
    LessonPlayer& player() { return lesson.player(); }
    QuestionHistory& history() { return lesson.history(); }
    void Press(const char* key) { main().Keys().Press(QKeySequence(QString::fromLatin1(key))); }
    TQuestion OnGrid() { return {player().Record()->N, player().Record()->M}; }
    bool Over() { return player().Record()->workingAt && player().Position() >= player().Length(); }
    bool AtFirstStop() { return !player().Record()->workingAt && player().Position() >= player().Stops().front(); }
    QString Mark()
    {
        const platform::TLabel* mark = lesson.ownQuestions().PositionLabel();
        return mark->Visible() ? mark->Text() : QString();
    }

    // Next, pressed as the teacher does, to the question's first stop.
    void ToFirstStop()
    {
        Press("PgDown");
        ASSERT_TRUE(AtFirstStop());
    }
    // Next, pressed as the teacher does, until the closing statement is over.
    void ToEnd()
    {
        for (int presses = 0; presses < 20 && !Over(); ++presses) {
            Press("PgDown");
            lesson.AdvanceBy(player().StepMode() ? 60 : 0.01);  // step by step: on to the next stop
        }
        ASSERT_TRUE(Over());
    }
};

TEST_F(QuestionHistoryTest, BackAcrossAQuestionThenNextAgain)
{
    for (const bool step : {false, true}) {
        SCOPED_TRACE(step ? "step by step" : "playing");
        player().SetStepMode(step);
        ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11")));
        ToEnd();
        const LessonRecord first = *player().Record();
        const QImage finished = lesson.Render();
        Press("PgDown");  // past the end: a new question of the pattern
        const LessonRecord second = *player().Record();
        ASSERT_FALSE(second.N == first.N && second.M == first.M);
        ToFirstStop();

        Press("PgUp");  // at the first stop: the question before, as the class left it
        EXPECT_EQ(OnGrid(), (TQuestion{first.N, first.M}));
        EXPECT_EQ(player().Record()->workingAt, first.workingAt);
        EXPECT_EQ(player().Position(), first.closingEnd);
        EXPECT_EQ(player().WaitingAtStop(), step) << "step by step: waiting at its last stop, as it was";
        EXPECT_TRUE(lesson.Render() == finished) << "the finished working, as it stood";

        Press("PgDown");  // on again: the question after, from its press, not a new draw
        EXPECT_EQ(OnGrid(), (TQuestion{second.N, second.M}));
        EXPECT_EQ(player().Position(), 0);
        EXPECT_FALSE(player().Record()->workingAt) << "its working waits for the teacher";
        if (step) {
            lesson.AdvanceBy(60);
            EXPECT_TRUE(player().WaitingAtStop()) << "it waits at its first stop as a pressed one does";
            EXPECT_TRUE(AtFirstStop());
        }
        ToEnd();
        Press("PgDown");  // past the last of the history: a new draw
        const TQuestion third = OnGrid();
        EXPECT_FALSE(third == (TQuestion{second.N, second.M}));
        EXPECT_FALSE(third == (TQuestion{first.N, first.M}));
        player().SetStepMode(false);
    }
}

// What crosses to the question before and what stays in the question: a
// part's start, the question's start, Home, and each pressed again at once or
// after a pause.
TEST_F(QuestionHistoryTest, WhichBackAndHomeCrossToTheQuestionBefore)
{
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11")));
    ToEnd();
    const TQuestion before = OnGrid();
    Press("PgDown");
    const TQuestion now = OnGrid();
    const LessonRecord presented = *player().Record();

    struct Case {
        const char* name;
        bool withWorking;  // from the middle of the working's first column, else early in the presentation
        std::vector<const char*> keys;
        double apart;  // seconds between the keys
        bool crosses;
    };
    const std::vector<Case> cases{
        {"PgUp in mid-presentation goes to its start", false, {"PgUp"}, 0, false},
        {"PgUp twice at once from mid-presentation", false, {"PgUp", "PgUp"}, 0.3, true},
        {"PgUp twice, a pause apart", false, {"PgUp", "PgUp"}, 1.5, false},
        {"PgUp in a column, its start", true, {"PgUp"}, 0, false},
        {"PgUp three times at once from a column: its start, the question's, the one before", true,
         {"PgUp", "PgUp", "Left"}, 0.3, true},
        {"Home", true, {"Home"}, 0, false},
        {"Home twice at once", true, {"Home", "Home"}, 0.3, true},
        {"Home twice, a pause apart", true, {"Home", "Home"}, 1.5, false},
        {"Home, then Backspace at once", false, {"Home", "Backspace"}, 0.3, true},
    };
    const Nanoseconds early = presented.revealAt / 4;
    ASSERT_LT(early + platform::FromSeconds(1.5), presented.revealAt) << "the pauses stay in the presentation";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lesson.AdvanceBy(5);  // nothing pressed a moment ago
        player().Restore(presented, 0);
        if (c.withWorking) {
            lesson.AdvanceLessonTo(presented.revealAt);
            Press("PgDown");  // the working
            const LessonRecord& r = *player().Record();
            lesson.AdvanceLessonTo((*r.workingAt + r.columnEnds[0]) / 2);
        } else {
            lesson.AdvanceLessonTo(early);
        }
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            if (i > 0) lesson.AdvanceBy(c.apart);
            Press(c.keys[i]);
        }
        EXPECT_EQ(OnGrid(), c.crosses ? before : now);
        if (c.crosses) {
            EXPECT_TRUE(Over()) << "the question before with its working finished";
            ASSERT_TRUE(history().Following());
        }
    }
}

TEST_F(QuestionHistoryTest, TheFirstQuestionHasNoneBeforeItAndANewQuestionDropsTheOnesAfter)
{
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11")));
    ToFirstStop();
    const TQuestion first = OnGrid();
    Press("PgUp");  // nothing before: the question's start
    EXPECT_EQ(OnGrid(), first);
    EXPECT_EQ(player().Position(), 0);

    std::vector<TQuestion> shown{first};
    for (int i = 0; i < 2; ++i) {
        ToEnd();
        Press("PgDown");
        shown.push_back(OnGrid());
    }
    ToFirstStop();
    Press("PgUp");
    EXPECT_EQ(OnGrid(), shown[1]);
    EXPECT_TRUE(Over()) << "its working finished, as the class left it";
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("10")));  // the teacher's own choice while back
    const TQuestion chosen = OnGrid();
    EXPECT_EQ(history().Size(), 3u);
    ToEnd();
    Press("PgDown");
    EXPECT_FALSE(OnGrid() == shown[2]) << "the dropped question does not come back";
    ToFirstStop();
    Press("PgUp");
    EXPECT_EQ(OnGrid(), chosen);
    EXPECT_TRUE(Over());
    Press("Home");
    Press("Home");
    EXPECT_EQ(OnGrid(), shown[1]);
}

TEST_F(QuestionHistoryTest, KeepsTheLastQuestionsOfALesson)
{
    std::vector<TQuestion> shown;
    for (std::size_t i = 0; i < QuestionHistory::kLength + 5; ++i) {
        ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11")));
        shown.push_back(OnGrid());
    }
    EXPECT_EQ(history().Size(), QuestionHistory::kLength);
    std::size_t back = 0;
    while (history().Previous()) ++back;
    EXPECT_EQ(back, QuestionHistory::kLength - 1);
    EXPECT_EQ(OnGrid(), shown[shown.size() - QuestionHistory::kLength]) << "the oldest kept";
}

// A set's position follows the question on the grid, whichever way the
// teacher goes; its questions have digit counts of their own.
TEST_F(QuestionHistoryTest, ASetsPositionGoesWithTheQuestion)
{
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11")));  // before the set
    ToEnd();
    const TQuestion beforeSet = OnGrid();
    lesson.ownQuestions().StartSet({{{7, 5}, {58, 67}, {4573, 2869}}, {}});
    SetInProgress& set = lesson.ownQuestions().RunningSet();
    ToEnd();
    Press("PgDown");
    ToEnd();
    Press("PgDown");
    ASSERT_EQ(Mark(), QStringLiteral("3 / 3"));
    ToFirstStop();

    Press("PgUp");
    EXPECT_EQ(OnGrid(), (TQuestion{58, 67}));
    EXPECT_EQ(Mark(), QStringLiteral("2 / 3"));
    EXPECT_EQ(main().DigitCountIndex(), 1);
    history().Previous();
    EXPECT_EQ(OnGrid(), (TQuestion{7, 5}));
    EXPECT_EQ(Mark(), QStringLiteral("1 / 3"));
    EXPECT_TRUE(set.Running()) << "another digit count on the way back is no leaving";
    history().Previous();
    EXPECT_EQ(OnGrid(), beforeSet);
    EXPECT_EQ(Mark(), QString()) << "before the set: no position";
    EXPECT_TRUE(set.Running());

    Press("PgDown");  // on: the set's first question again
    EXPECT_EQ(OnGrid(), (TQuestion{7, 5}));
    EXPECT_EQ(Mark(), QStringLiteral("1 / 3"));
    ToEnd();
    Press("PgDown");
    EXPECT_EQ(OnGrid(), (TQuestion{58, 67}));
    EXPECT_EQ(Mark(), QStringLiteral("2 / 3"));
    history().Following();
    EXPECT_EQ(Mark(), QStringLiteral("3 / 3"));
    ToEnd();
    Press("PgDown");  // after the last: the set ends as it always did
    EXPECT_FALSE(set.Running());
    EXPECT_EQ(OnGrid(), (TQuestion{4573, 2869}));

    // Back into the set's questions once it is over: the questions, no position.
    ToEnd();
    Press("Home");
    Press("Home");
    EXPECT_EQ(OnGrid(), (TQuestion{58, 67}));
    EXPECT_EQ(Mark(), QString());
}

}  // namespace
}  // namespace tarnby::testing
