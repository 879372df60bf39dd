// The notes the lesson writes under the answer row -- the hint's closing
// line in the pupils' turn, 批改's note with its arrow -- stand clear of the
// grid's digits in both lessons: a difference's answer row stands one row
// lower than a sum's.
#include "lesson_fixture.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/marking/marking.h"
#include "lesson/player/lesson_player.h"
#include "lesson/practice/practice.h"

namespace tarnby::testing {
namespace {

using namespace uf_Tarnby;

class NotesUnderTheAnswer : public LessonTest {
protected:
    NotesUnderTheAnswer()
    {
        lesson.Activate();
        lesson.SetSpeed(8);
    }
    bool PlayUntil(const std::function<bool()>& cond)
    {
        for (int i = 0; i < 6000 && !cond(); ++i) lesson.AdvanceBy(0.05);
        return cond();
    }
    // Every digit, mark and working the grid shows, in the form's units.
    void ExpectClearOfTheGrid(const QRectF& note, const char* what)
    {
        ASSERT_FALSE(note.isEmpty()) << what;
        int seen = 0;
        for (const platform::TLabel* label : SeenLabels()) {
            const QRectF drawn(grid()->X() + label->X(), grid()->Y() + label->Y(), label->Width(), label->Height());
            ++seen;
            EXPECT_FALSE(note.intersects(drawn)) << what << " over 「" << label->Text().toStdString() << "」";
        }
        EXPECT_GT(seen, 0) << "the grid's digits are there to be cleared";
    }
    // The answer written right but for the question's highest column.
    static std::vector<QChar> AlmostRight(const TQuestion& q)
    {
        std::vector<QChar> digits;
        const QString answer = QString::number(AnswerOf(q));
        for (qsizetype i = answer.size() - 1; i >= 0; --i) digits.push_back(answer[i]);
        QChar& highest = digits[std::size_t(DigitCount(q) - 1)];
        highest = QChar('0' + (highest.digitValue() + 1) % 10);
        return digits;
    }
};

TEST_F(NotesUnderTheAnswer, StandClearOfTheGridsDigitsInBothLessons)
{
    const TQuestion questions[] = {
        {7, 5},
        {9, 4, kSubtraction},  // the one-digit grid: five rows, the fewest
        {286, 92},
        {702, 258, kSubtraction},
        {90000, 1234, kSubtraction},
    };
    for (const TQuestion& q : questions) {
        SCOPED_TRACE(QuestionText(q).toStdString());
        const int highest = DigitCount(q) - 1;

        // 批改 shows where the pupil went astray: the highest column, every result digit written.
        lesson.marking().Show(q, TDeparture{highest, QString::fromUtf8("從這一位起，答案不對了")});
        ASSERT_TRUE(PlayUntil([&] { return lesson.marking().Note()->Visible(); }));
        const platform::TLabel& note = *lesson.marking().Note();
        ExpectClearOfTheGrid({note.X(), note.Y(), note.Width(), note.Height()}, "批改's note");

        // A pupil's hint on the same column ends with its closing line.
        Practice& practice = lesson.practice();
        practice.Start({q});
        ASSERT_TRUE(PlayUntil([&] { return practice.CurrentStage() == Practice::Stage::Writing; }));
        for (QChar d : AlmostRight(q)) practice.Type(d);
        practice.Check();
        ASSERT_EQ(practice.CurrentStage(), Practice::Stage::Wrong);
        practice.Hint();
        ASSERT_TRUE(PlayUntil([&] { return !practice.Sheet().Word().isEmpty(); }));
        const PracticeSheet& sheet = practice.Sheet();
        ExpectClearOfTheGrid(sheet.WordBox().translated(sheet.X(), sheet.Y()), "the hint's closing line");
        practice.Leave();
    }
}

}  // namespace
}  // namespace tarnby::testing
