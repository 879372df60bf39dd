// The pattern buttons' tooltips: which columns carry, in words, the units
// being the pattern's last character.
#include "lesson_fixture.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/multiplication/multiplication_buttons.h"
#include "lesson/operations/operation_list.h"
#include <algorithm>
#include <optional>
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
// pattern worked out from a question the button draws, by the code that
// reads the operation's columns, not from the button's caption; a button
// that is no column pattern says what it draws in words of its own.
TEST_F(LessonTest, EveryPatternButtonsHintSaysWhereItsQuestionsCarry)
{
    lesson.Activate();
    uf_Tarnby::RandomEngine random(11);
    int inWords = 0;
    for (const platform::TButton* button : main().PatternButtons) {
        const QString pattern = main().PatternOf(button);
        SCOPED_TRACE(pattern.toStdString());
        std::optional<uf_Tarnby::TOperation> op;
        int digits = 0;
        for (const uf_Tarnby::TOperation each : uf_Tarnby::Operations()) {
            const auto& panels = main().OperationPanels[std::size_t(uf_Tarnby::OperationIndex(each))];
            if (const auto at = std::find(panels.begin(), panels.end(), button->Parent()); at != panels.end()) {
                op = each;
                digits = int(at - panels.begin()) + 1;
            }
        }
        ASSERT_TRUE(op);
        EXPECT_TRUE(button->ShowHint());
        const uf_Tarnby::TNbrArray pair = (*op)->patterns.draw(pattern, digits, random);
        ASSERT_EQ(pair.size(), 2u);
        ASSERT_GE(pair[0], 0);
        if (!uf_Tarnby::IsColumnPattern(pattern)) {
            ++inWords;
            EXPECT_EQ(button->Hint(), U("乘數是兩位數（11 至 99）"));
            EXPECT_GE(pair[1], 11);
            continue;
        }
        const QString marked = uf_Tarnby::ColumnPatternOf(*op, pair[0], pair[1]);
        EXPECT_EQ(marked, pattern);
        EXPECT_EQ(button->Hint(), uf_Tarnby::PatternHint(marked, *op));
    }
    EXPECT_EQ(inWords, 3);  // the two-digit button on the 3-, 4- and 5-digit panels
}

// Each operation's words for the columns at work, and the two-digit button's
// hint in words, in the interface's language.
TEST(CarryHint, EachOperationSaysItsColumnsInItsWords)
{
    const struct {
        uf_Tarnby::TOperation op;
        const char* pattern;
        const char* hint;
    } cases[] = {
        {uf_Tarnby::kSubtraction, "011", "個位、十位退位"},
        {uf_Tarnby::kSubtraction, "000", "不用退位"},
        {uf_Tarnby::kMultiplication, "101", "個位、百位進位"},
        {uf_Tarnby::kMultiplication, "00", "不用進位"},
        {uf_Tarnby::kMultiplication, uf_Tarnby::kTwoDigitMultiplierButton, "乘數是兩位數（11 至 99）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uf_Tarnby::PatternHint(U(c.pattern), c.op), U(c.hint)) << c.pattern;
}

}  // namespace
}  // namespace tarnby::testing
