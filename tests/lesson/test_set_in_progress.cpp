// A question set worked through with Next, on the program's own assembly: the
// set's questions in order, each only after the closing statement of the one
// before, the position and its place, the end of the set, and the teacher's
// ways of leaving it.
#include "lesson_fixture.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/own_questions/question_entry_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <functional>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class SetInProgressTest : public LessonTest {
protected:
    void SetUp() override
    {
        lesson.Activate();
        lesson.AdvanceBy(0.1);
    }
    OwnQuestions& own() { return lesson.ownQuestions(); }
    LessonPlayer& player() { return lesson.player(); }
    TQuestion OnGrid() { return {main().CommonN, main().CommonM}; }
    QString Mark() { return own().PositionLabel()->Visible() ? own().PositionLabel()->Text() : QString(); }

    // As the teacher does: the questions typed into the set window, then 「開始」.
    void StartFromTheSetWindow(const char* text)
    {
        QuestionSetDialog& sets = own().Sets();
        sets.SetText(U(text));
        ASSERT_TRUE(sets.StartButton()->isEnabled());
        sets.StartButton()->click();
    }
    // "=" and the sum in the margin, as the walkthrough's last part leaves them.
    bool ClosingStatementShown()
    {
        const double B = uf_AnimationEffect::BoxSize;
        const QString sum = QString::number(main().CommonN + main().CommonM);
        if (!SeenAt(QStringLiteral("="), 2 * B, 2 * B)) return false;
        for (int j = 1; j <= sum.size(); ++j)
            if (!SeenAt(sum.mid(j - 1, 1), (j + 2) * B, 2 * B)) return false;
        return true;
    }
    // Presses Next, a moment apart, until the grid or the position mark
    // changes; false when the change came before the closing statement.
    bool NextUntilSomethingNew()
    {
        const TQuestion question = OnGrid();
        const QString mark = Mark();
        for (int presses = 0; presses < 100; ++presses) {
            const bool closing = ClosingStatementShown();
            lesson.AdvanceBy(0.4);
            player().Next();
            if (!(OnGrid() == question) || Mark() != mark) return closing;
        }
        ADD_FAILURE() << "Next brought nothing new";
        return false;
    }
};

TEST_F(SetInProgressTest, NextWorksThroughTheSetInOrderAfterEachClosingStatementThenEndsIt)
{
    lesson.ChooseDigits(2);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("01")));  // the teacher's pattern before the set
    StartFromTheSetWindow("4573+2869\n7+5\n58 + 67\n");

    std::vector<TQuestion> presented{OnGrid()};
    QStringList marks{Mark()};
    double positionLeft = own().PositionLabel()->X();
    while (own().RunningSet().Running() && presented.size() < 10) {
        EXPECT_TRUE(NextUntilSomethingNew()) << "after question " << presented.size();
        if (!own().RunningSet().Running()) break;
        presented.push_back(OnGrid());
        marks.push_back(Mark());
        positionLeft = own().PositionLabel()->X();
        EXPECT_EQ(main().DigitCountIndex(), DigitCount(presented.back()) - 1);
        EXPECT_EQ(player().Position(), 0);  // presented afresh, from its start
    }
    EXPECT_EQ(presented, (std::vector<TQuestion>{{4573, 2869}, {7, 5}, {58, 67}}));
    EXPECT_EQ(marks, (QStringList{QStringLiteral("1 / 3"), QStringLiteral("2 / 3"), QStringLiteral("3 / 3")}));

    // The Next that ended the set says so where the position stood: the last
    // question stays on the grid, finished, and nothing new was recorded.
    EXPECT_EQ(Mark(), U("題組完成"));
    EXPECT_EQ(own().PositionLabel()->X(), positionLeft);
    EXPECT_EQ(own().PositionLabel()->X() + own().PositionLabel()->Width() + 4, lesson.progress().X());
    EXPECT_EQ(OnGrid(), (TQuestion{58, 67}));
    EXPECT_TRUE(ClosingStatementShown());
    EXPECT_GE(player().Position(), player().Length());  // not begun again
    const int jobs = uf_AnimationEffect::Animation_JobCounter;
    lesson.AdvanceBy(1);
    EXPECT_EQ(uf_AnimationEffect::Animation_JobCounter, jobs);
    // Three seconds of the lesson's time, to the millisecond; then nothing is
    // left waiting on the clock.
    lesson.AdvanceBy(1.999);
    EXPECT_EQ(Mark(), U("題組完成"));
    EXPECT_FALSE(main().runtime().Idle());
    lesson.AdvanceBy(0.002);
    EXPECT_TRUE(Mark().isEmpty());
    EXPECT_TRUE(main().runtime().Idle());

    // The Next after that draws as without a set: the pattern pressed before it.
    player().Next();
    ASSERT_TRUE(player().HasQuestion());
    EXPECT_EQ(player().Record()->pattern, QStringLiteral("01"));
    EXPECT_EQ(player().Position(), 0);
    EXPECT_TRUE(Mark().isEmpty());
}

// The end of a set is said in play and in step-by-step mode (where the lesson
// waited at the last stop); the Next that brings a new question takes it away
// at once, and the beat that would have with it.
TEST_F(SetInProgressTest, TheEndOfASetIsSaidUntilTheNextQuestion)
{
    for (const bool stepping : {false, true}) {
        SCOPED_TRACE(stepping ? "step by step" : "playing");
        player().SetStepMode(stepping);
        StartFromTheSetWindow("7+5\n");
        ASSERT_TRUE(lesson.WaitForShowWorkingButton());
        lesson.ShowWorking();
        while (player().Position() < player().Length()) {
            lesson.AdvanceBy(0.5);
            if (player().WaitingAtStop() && player().Position() < player().Length()) player().Next();
        }
        player().Next();
        ASSERT_FALSE(own().RunningSet().Running());
        EXPECT_EQ(Mark(), U("題組完成"));
        player().Next();
        ASSERT_TRUE(player().HasQuestion());
        EXPECT_FALSE(player().Record()->pattern.isEmpty()) << "drawn from a pattern, as without a set";
        EXPECT_TRUE(Mark().isEmpty());
        EXPECT_FALSE(own().RunningSet().SayingDone());
    }
}

// Each way the teacher can act on the first question of a set, and whether
// the set goes on with its second question after the closing statement.
TEST_F(SetInProgressTest, APatternADigitCountOrAnOwnQuestionLeavesTheSetBackAndHomeDoNot)
{
    const struct {
        const char* action;
        std::function<void()> act;
        bool leaves;
    } cases[] = {
        {"a pattern button", [this] { ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11"))); },
         true},
        {"another digit count", [this] { lesson.ChooseDigits(3); }, true},
        {"a question of one's own",
         [this] {
             own().OpenEntry();
             own().Entry().FirstField()->setText(QStringLiteral("36+48"));
             ASSERT_TRUE(own().Entry().AcceptButton()->isEnabled());
             own().Entry().AcceptButton()->click();
             ASSERT_EQ(OnGrid(), (TQuestion{36, 48}));
         },
         true},
        {"the same digit count again", [this] { lesson.ChooseDigits(2); }, false},
        {"Back, then Home, after the closing statement",
         [this] {
             ASSERT_TRUE(lesson.WaitForShowWorkingButton());
             lesson.ShowWorking();
             lesson.AdvanceLessonTo(player().Length());
             player().Back();
             EXPECT_LT(player().Position(), player().Length());
             player().Home();
             EXPECT_EQ(player().Position(), 0);
             EXPECT_EQ(player().Record()->N, 58);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        own().RunningSet().Leave();
        StartFromTheSetWindow("58+67\n4573+2869\n7+5\n");
        ASSERT_EQ(Mark(), QStringLiteral("1 / 3"));
        c.act();
        EXPECT_EQ(own().RunningSet().Running(), !c.leaves);
        EXPECT_EQ(Mark(), c.leaves ? QString() : QStringLiteral("1 / 3"));

        const bool afterTheClosing = NextUntilSomethingNew();
        if (c.leaves) {
            EXPECT_NE(main().CommonN, 4573);  // drawn, not the set's second question
            EXPECT_TRUE(Mark().isEmpty());
        } else {
            EXPECT_TRUE(afterTheClosing);
            EXPECT_EQ(OnGrid(), (TQuestion{4573, 2869}));
            EXPECT_EQ(Mark(), QStringLiteral("2 / 3"));
        }
    }
}

// The position stands on the strip's line just before it, for every digit
// count: inside what the focus view shows, clear of the grid, the strip, the
// show-working button and the logo in the corner; the strip gives the room
// back when the set ends.
TEST_F(SetInProgressTest, ThePositionStandsBesideTheStripInTheWholeAndTheFocusView)
{
    auto rectOf = [](const platform::TControl* c) { return QRectF(c->X(), c->Y(), c->Width(), c->Height()); };
    const ProgressStrip& strip = lesson.progress();
    const QRectF window(0, 0, 1024, 768);
    StartFromTheSetWindow("7+5\n58+67\n456+789\n4573+2869\n48765+57897\n");
    for (int digits = 1; digits <= kDigitCounts; ++digits) {
        SCOPED_TRACE(std::to_string(digits) + " digits");
        ASSERT_EQ(main().DigitCountIndex(), digits - 1);
        ASSERT_TRUE(lesson.WaitForShowWorkingButton());  // the row under the grid at its fullest
        const QRectF mark = rectOf(own().PositionLabel());
        EXPECT_TRUE(own().PositionLabel()->Visible());
        EXPECT_TRUE(window.contains(mark));
        EXPECT_GE(mark.left(), main().paneCAL_Left->X());
        EXPECT_LE(mark.right(), strip.X());
        EXPECT_GT(mark.right(), strip.X() - 10);  // just before it
        for (const platform::TControl* other : std::initializer_list<const platform::TControl*>{
                 main().paneCAL_Left, &strip, main().btnShowCalculation, main().logoMIRO, main().txtMIRO})
            EXPECT_FALSE(mark.intersects(rectOf(other)));
        EXPECT_TRUE(mark.intersects(rectOf(&strip).adjusted(-1000, 0, 0, 0)));  // on the strip's line
        for (platform::TPanel* panel : main().PatternPanels)
            if (panel->Visible()) {
                EXPECT_FALSE(mark.intersects(rectOf(panel)));
            }
        main().ToggleFocusView();
        ASSERT_TRUE(main().FocusView());
        EXPECT_TRUE(main().ShownRect().contains(mark));
        main().ToggleFocusView();
        if (digits < kDigitCounts) {
            ASSERT_TRUE(own().RunningSet().PresentNext());
        }
    }
    const QRectF withMark = rectOf(&strip);
    own().RunningSet().Leave();
    EXPECT_FALSE(own().PositionLabel()->Visible());
    EXPECT_LT(strip.X(), withMark.left());
    EXPECT_EQ(rectOf(&strip).right(), withMark.right());
}

// The set window, opened while a set runs, says which question is on the grid
// and which comes next, and marks both lines of its text; Back changes
// neither, Next moves both on, and the end of the set clears them.
TEST_F(SetInProgressTest, TheSetWindowSaysWhichQuestionIsOnTheGridAndWhichComesNext)
{
    QuestionSetDialog& sets = own().Sets();
    auto said = [&] {
        if (sets.ProgressLabel()->isHidden()) return QString();
        QString text = QTextDocumentFragment::fromHtml(sets.ProgressLabel()->text()).toPlainText();
        return text.replace(QChar(0xA0), QLatin1Char(' ')).replace(U("　"), QStringLiteral(" ")).simplified();
    };
    auto markedLines = [&] {
        std::vector<int> lines;
        for (const QTextEdit::ExtraSelection& mark : sets.TextField()->extraSelections())
            lines.push_back(mark.cursor.blockNumber() + 1);
        return lines;
    };
    EXPECT_EQ(said(), QString());
    StartFromTheSetWindow("# 今天\n4573+2869\n\n7+5   # 課本\n58 + 67\n");
    EXPECT_EQ(said(), U("現在：第 1 題 4573+2869 下一題：7+5"));
    EXPECT_EQ(markedLines(), (std::vector<int>{2, 4}));

    ASSERT_TRUE(NextUntilSomethingNew());
    EXPECT_EQ(said(), U("現在：第 2 題 7+5 下一題：58+67"));
    EXPECT_EQ(markedLines(), (std::vector<int>{4, 5}));
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    lesson.ShowWorking();
    lesson.AdvanceBy(10);
    player().Back();
    player().Home();
    EXPECT_EQ(said(), U("現在：第 2 題 7+5 下一題：58+67"));

    ASSERT_TRUE(NextUntilSomethingNew());
    EXPECT_EQ(said(), U("現在：第 3 題 58+67 這是最後一題"));
    EXPECT_EQ(markedLines(), (std::vector<int>{5}));
    // Text that is no longer the running set keeps the saying but loses the marks.
    sets.SetText(U("1+2\n3+4\n5+6\n"));
    EXPECT_EQ(said(), U("現在：第 3 題 58+67 這是最後一題"));
    EXPECT_EQ(markedLines(), std::vector<int>{});
    sets.SetText(U("4573+2869\n7+5\n58+67\n"));
    EXPECT_EQ(markedLines(), (std::vector<int>{3}));

    ASSERT_TRUE(NextUntilSomethingNew());
    EXPECT_FALSE(own().RunningSet().Running());
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(markedLines(), std::vector<int>{});
}

}  // namespace
}  // namespace tarnby::testing
