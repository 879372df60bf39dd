// The digit count in force and the pressed pattern marked on the window: the
// pattern's mark stays exactly as long as the question it drew is on the grid.
#include "lesson_fixture.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/own_questions/question_entry_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/player/chosen_marks.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;

class ChosenMarksTest : public LessonTest {
protected:
    void SetUp() override
    {
        lesson.Activate();
        lesson.AdvanceBy(0.1);
    }
    ChosenMarks& marks() { return lesson.marks(); }
    QString Marked()
    {
        const platform::TButton* b = marks().MarkedPattern();
        return b ? b->Text() : QString();
    }
    // Which option the line stands under: the one whose caption it lies below,
    // between the caption and the pattern panel.
    int UnderlinedOption()
    {
        const platform::TRectangle& line = *marks().DigitCountMark();
        if (!line.Visible() || line.Width() < 20) return -1;
        const double middle = line.X() + line.Width() / 2;
        for (int i = 0; i < kDigitCounts; ++i) {
            const platform::TLabel& option = *main().OptionLabels[std::size_t(i)];
            if (middle > option.X() && middle < option.X() + option.Width() &&
                line.Y() >= option.Y() + option.TextRect().bottom() &&
                line.Y() + line.Height() <= main().PatternPanels[std::size_t(i)]->Y())
                return i;
        }
        return -1;
    }
    void PlayToTheEnd()
    {
        ASSERT_TRUE(lesson.WaitForShowWorkingButton());
        lesson.ShowWorking();
        lesson.AdvanceLessonTo(lesson.player().Length());
    }
};

// One lesson, step by step: what the teacher does, then which pattern button
// is held in and which digit count is underlined.
TEST_F(ChosenMarksTest, APatternStaysMarkedWhileItsQuestionIsOnTheGrid)
{
    EXPECT_EQ(UnderlinedOption(), 0) << "the count the window opens with";
    EXPECT_EQ(Marked(), QString());

    const struct {
        const char* action;
        std::function<void()> act;
        const char* marked;
        int option;
    } steps[] = {
        {"four digits", [this] { lesson.ChooseDigits(4); }, "", 3},
        {"0110 pressed", [this] { ASSERT_TRUE(lesson.PressPattern(QStringLiteral("0110"))); }, "0110", 3},
        {"played through, then Back and Home",
         [this] {
             PlayToTheEnd();
             lesson.player().Back();
             lesson.player().Home();
         },
         "0110", 3},
        // A real click on the held-in button: it stays held in, not toggled out.
        {"0110 clicked again", [this] { lesson.PatternButton(QStringLiteral("0110"))->Widget()->click(); }, "0110",
         3},
        {"the same digit count again", [this] { lesson.ChooseDigits(4); }, "0110", 3},
        {"1111 pressed", [this] { ASSERT_TRUE(lesson.PressPattern(QStringLiteral("1111"))); }, "1111", 3},
        {"another digit count", [this] { lesson.ChooseDigits(2); }, "", 1},
        {"01 pressed", [this] { ASSERT_TRUE(lesson.PressPattern(QStringLiteral("01"))); }, "01", 1},
        {"a question of one's own of the same pattern",
         [this] {
             OwnQuestions& own = lesson.ownQuestions();
             own.OpenEntry();
             own.Entry().FirstField()->setText(QStringLiteral("21+19"));
             ASSERT_TRUE(own.Entry().AcceptButton()->isEnabled());
             own.Entry().AcceptButton()->click();
         },
         "", 1},
        {"Next after its closing statement: a new question of the last pattern",
         [this] {
             PlayToTheEnd();
             lesson.player().Next();
         },
         "01", 1},
        {"a set started", [this] {
             QuestionSetDialog& sets = lesson.ownQuestions().Sets();
             sets.SetText(QStringLiteral("36+48\n456+789\n"));
             sets.StartButton()->click();
         },
         "", 1},
        {"the set's second question, of another digit count", [this] {
             ASSERT_TRUE(lesson.ownQuestions().RunningSet().PresentNext());
         },
         "", 2},
        {"the key 5", [this] { EXPECT_TRUE(main().Keys().Press(QKeySequence(Qt::Key_5))); }, "", 4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        step.act();
        EXPECT_EQ(Marked(), QString::fromLatin1(step.marked));
        EXPECT_EQ(UnderlinedOption(), step.option);
        // Held in, as Qt draws a checked button: seen, not only noted.
        int held = 0;
        for (const platform::TButton* b : main().PatternButtons) held += b->Widget()->isChecked() ? 1 : 0;
        EXPECT_EQ(held, step.marked[0] ? 1 : 0);
    }
}

}  // namespace
}  // namespace tarnby::testing
