// The pattern buttons' tooltips: which columns carry, in words, the units
// being the pattern's last character.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/subtraction/borrow_pattern.h"
#include <algorithm>
#include "lesson/addition/carry_pattern.h"
#include "lesson/window/pattern_hint.h"
#include "lesson/questions/own_question.h"

namespace tarnby::testing {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(CarryHint, NamesTheCarryingColumnsFromTheUnitsUp)
{
    const struct {
        const char* pattern;
        const char* hint;
    } cases[] = {
        {"0", "不用進位"},
        {"00000", "不用進位"},
        {"1", "個位進位"},
        {"01", "個位進位"},
        {"10", "十位進位"},
        {"0110", "十位、百位進位"},
        {"1000", "千位進位"},
        {"0001", "個位進位"},
        {"10100", "百位、萬位進位"},
        {"11111", "個位、十位、百位、千位、萬位進位"},
    };
    for (const auto& c : cases) EXPECT_EQ(uf_Tarnby::PatternHint(QString::fromLatin1(c.pattern), uf_Tarnby::kAddition), U(c.hint)) << c.pattern;
}

// Every button of the window says what its questions do: the hint of the
// carry pattern worked out from a question the button draws, by the code
// that reads a sum's carries, not from the button's caption.
TEST_F(LessonTest, EveryPatternButtonsHintSaysWhereItsQuestionsCarry)
{
    lesson.Activate();
    uf_Tarnby::RandomEngine random(11);
    for (const platform::TButton* button : main().PatternButtons) {
        SCOPED_TRACE(button->Text().toStdString());
        // Each operation's panels: a button's question marks the columns its hint names.
        const bool subtraction =
            std::count(main().OperationPanels[1].begin(), main().OperationPanels[1].end(), button->Parent()) > 0;
        const uf_Tarnby::TOperation op = subtraction ? uf_Tarnby::kSubtraction : uf_Tarnby::kAddition;
        const uf_Tarnby::TNbrArray pair = subtraction ? uf_Tarnby::DrawSubtractionForPattern(button->Text(), random)
                                                      : uf_Tarnby::DrawAddendsForPattern(button->Text(), random);
        const QString marked = uf_Tarnby::CarryPattern(uf_Tarnby::TQuestion{pair[0], pair[1], op});
        EXPECT_TRUE(button->ShowHint());
        EXPECT_EQ(button->Hint(), uf_Tarnby::PatternHint(marked, op));
    }
    EXPECT_EQ(uf_Tarnby::PatternHint(QStringLiteral("011"), uf_Tarnby::kSubtraction),
              QString::fromUtf8("個位、十位退位"));
    EXPECT_EQ(uf_Tarnby::PatternHint(QStringLiteral("000"), uf_Tarnby::kSubtraction),
              QString::fromUtf8("不用退位"));
}

}  // namespace
}  // namespace tarnby::testing
