// The main window: its layout for each digit count, the first activation, the
// hover glow on the options, the exercise-book grid and the home-page link.
#include "lesson_fixture.h"
#include "lesson/app/lesson_program.h"
#include "lesson/window/pattern_buttons.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/multiplication/multiplication_buttons.h"
#include "lesson/operations/operation_list.h"

#include <QColor>
#include <QImage>

namespace tarnby::testing {
namespace {

using uf_AnimationEffect::BoxSize;

// One row of expected layout for a digit count. The grid's top, 245, is the same in every row, so
// the test holds it instead of the struct.
struct LayoutCase {
    int digits;
    int boxSize;
    // The widths and heights are whole boxes plus one: five digits give 21 * 48 + 1 = 1009 by 7 *
    // 48 + 1 = 337. gridX centres that width in 1024, as in (1024 - 1009) / 2 = 7.5.
    double gridX, gridWidth, gridHeight;
    const char* description;
};

// Joins the lesson fixture to a parameter, so each digit count runs on a fixture of its own and no
// layout carries over from the count before.
class DigitCountLayout : public LessonTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DigitCountLayout, OptionSetsCellGridPanelAndButton)
{
    const LayoutCase c = GetParam();
    lesson.Activate();
    lesson.ChooseDigits(c.digits);
    EXPECT_EQ(BoxSize, c.boxSize);
    // Three quarters and one quarter of the box, which together fill it: 36 and 12 in a box of 48.
    EXPECT_DOUBLE_EQ(main().nfSize, c.boxSize * 0.75);
    EXPECT_DOUBLE_EQ(main().ddDelta, c.boxSize * 0.25);
    EXPECT_DOUBLE_EQ(grid()->X(), c.gridX);
    EXPECT_DOUBLE_EQ(grid()->Y(), 245);
    EXPECT_DOUBLE_EQ(grid()->Width(), c.gridWidth);
    EXPECT_DOUBLE_EQ(grid()->Height(), c.gridHeight);
    for (int i = 0; i < uf_Tarnby::kDigitCounts; ++i) {
        platform::TPanel* panel = main().PatternPanels[i];
        // Panels are indexed from 0 and digit counts from 1, so three digits must show panel 2 and
        // hide the other four.
        EXPECT_EQ(panel->Visible(), i == c.digits - 1) << "panel " << i;
        if (i == c.digits - 1) {
            EXPECT_DOUBLE_EQ(panel->X(), 5);
            EXPECT_DOUBLE_EQ(panel->Width(), 1014);
        }
    }
    platform::TButton* button = main().btnShowCalculation;
    // The button hangs from the grid, 5 below its bottom edge and flush with its right edge, so a
    // change to the grid's size moves it as well.
    EXPECT_DOUBLE_EQ(button->Y(), 245 + c.gridHeight + 5);
    EXPECT_DOUBLE_EQ(button->X() + button->Width(), grid()->X() + grid()->Width());
    EXPECT_EQ(main().txtDescription->Text(), QString::fromUtf8(c.description));
}

INSTANTIATE_TEST_SUITE_P(AllCounts, DigitCountLayout,
                         ::testing::Values(LayoutCase{1, 72, 79.5, 865, 361, "一位數加法"},
                                           LayoutCase{2, 68, 35.5, 953, 341, "二位數加法"},
                                           LayoutCase{3, 64, 31.5, 961, 385, "三位數加法"},
                                           LayoutCase{4, 54, 25.5, 973, 325, "四位數加法"},
                                           LayoutCase{5, 48, 7.5, 1009, 337, "五位數加法"}));

TEST_F(LessonTest, FiveDigitsPutsTheButtonAt587)
{
    lesson.Activate();
    lesson.ChooseDigits(5);
    EXPECT_DOUBLE_EQ(main().btnShowCalculation->Y(), 587);
    // The grid's right edge less the button's width of 225, which gives 791.5.
    EXPECT_DOUBLE_EQ(main().btnShowCalculation->X(), 7.5 + 1009 - 225);
}

// Each operation's panels: its column patterns, one character per column,
// and the buttons that are no column pattern (multiplying by a two-digit
// number, on the grids that hold its rows).
struct PanelButtons {
    uf_Tarnby::TOperation op;
    std::array<int, 5> columnPatterns;
    std::array<int, 5> others;
    bool highestColumnIdle;  // subtraction's highest column never borrows
};

TEST_F(LessonTest, EachPanelOffersItsPatternsAndAllButtonsStartAQuestion)
{
    const PanelButtons expected[] = {
        {uf_Tarnby::kAddition, {2, 4, 8, 16, 28}, {0, 0, 0, 0, 0}, false},
        {uf_Tarnby::kSubtraction, {1, 2, 4, 8, 16}, {0, 0, 0, 0, 0}, true},
        {uf_Tarnby::kMultiplication, {2, 4, 8, 16, 28}, {0, 0, 1, 1, 1}, false},
    };
    ASSERT_EQ(std::size(expected), uf_Tarnby::Operations().size());
    for (const PanelButtons& e : expected) {
        SCOPED_TRACE(uf_Tarnby::FactsOf(e.op).id);
        const auto& panels = main().OperationPanels[std::size_t(uf_Tarnby::OperationIndex(e.op))];
        std::array<int, 5> columnPatterns{}, others{};
        for (platform::TButton* b : main().PatternButtons) {
            const auto at = std::find(panels.begin(), panels.end(), b->Parent());
            if (at == panels.end()) continue;
            const std::size_t panel = std::size_t(at - panels.begin());
            const QString pattern = main().PatternOf(b);
            EXPECT_EQ(b->Tag(), 10101010);
            if (!uf_Tarnby::IsColumnPattern(pattern)) {
                ++others[panel];
                continue;
            }
            ++columnPatterns[panel];
            EXPECT_EQ(b->Text(), pattern) << "a column pattern is its own caption";
            EXPECT_EQ(pattern.size(), qsizetype(panel + 1)) << pattern.toStdString();
            if (e.highestColumnIdle) {
                EXPECT_EQ(pattern[0], QLatin1Char('0')) << pattern.toStdString();
            }
        }
        EXPECT_EQ(columnPatterns, e.columnPatterns);
        EXPECT_EQ(others, e.others);
    }
    // The five-digit panel leaves out four three-carry patterns.
    lesson.Activate();
    lesson.ChooseDigits(5);
    for (const char* missing : {"01101", "10101", "11001", "11010"})
        EXPECT_EQ(lesson.PatternButton(QString::fromLatin1(missing)), nullptr);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("10110")));
    EXPECT_GT(uf_AnimationEffect::Animation_JobCounter, 0);
}

// The two-digit button presents a question of the panel's digits times a
// number from 11 to 99 with a units digit that is not 0, on every panel that
// has it, whatever its caption's language.
TEST_F(LessonTest, TheTwoDigitButtonPresentsAMultiplicationByTwoDigits)
{
    lesson.Activate();
    lesson.ChooseOperation(uf_Tarnby::kMultiplication);
    const QString twoDigits = QString::fromUtf8(uf_Tarnby::kTwoDigitMultiplierButton);
    for (int digits = 1; digits <= uf_Tarnby::kDigitCounts; ++digits) {
        SCOPED_TRACE(digits);
        lesson.ChooseDigits(digits);
        ASSERT_EQ(lesson.PressPattern(twoDigits), digits >= 3) << "the 1- and 2-digit grids have no row for it";
        if (digits < 3) continue;
        EXPECT_EQ(QString::number(main().CommonN).size(), digits);
        EXPECT_GE(main().CommonM, 11);
        EXPECT_LE(main().CommonM, 99);
        EXPECT_NE(main().CommonM % 10, 0);
        EXPECT_EQ(main().CommonOperation, uf_Tarnby::kMultiplication);
    }
}

TEST_F(LessonTest, ActivationRunsOnceAndShowsTheNotice)
{
    lesson.Activate();
    lesson.AdvanceBy(0.05);
    const auto seen = SeenLabels();
    // Stops the test here when no label is seen, because the next lines index the first one.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0]->Text().startsWith(QString::fromUtf8("此程式僅供香港小學數學科老師")));
    EXPECT_DOUBLE_EQ(seen[0]->FontSize(), 60);  // time scale 0: shown at full size at once
    EXPECT_DOUBLE_EQ(seen[0]->Opacity(), 1);
    EXPECT_DOUBLE_EQ(main().logoMIRO->Y(), 768 - 121 - 5);
    EXPECT_DOUBLE_EQ(main().txtDescription->X(), 1024 - 473 - 5);

    // Switching away and back changes nothing, even after another choice.
    lesson.ChooseDigits(3);
    // Counted after the new choice, so a second activation that added a notice or other control to
    // the grid would change the number.
    const int children = int(grid()->Controls().size());
    lesson.Activate();
    // 64 is the three-digit box: activating again must not bring back another count's layout.
    EXPECT_EQ(BoxSize, 64);
    EXPECT_EQ(int(grid()->Controls().size()), children);
    EXPECT_TRUE(main().PatternPanels[2]->Visible());
}

TEST_F(LessonTest, OneGlowFollowsTheHoveredOptionAndGoesOffOnLeave)
{
    lesson.Activate();
    platform::TGlowEffect* glow = main().NumberingGlowEffect;
    EXPECT_FALSE(glow->Enabled());
    main().OptionLabels[1]->MouseEnter();
    EXPECT_EQ(glow->Parent(), main().OptionLabels[1]);
    EXPECT_TRUE(glow->Enabled());
    main().OptionLabels[3]->MouseEnter();
    EXPECT_EQ(glow->Parent(), main().OptionLabels[3]);
    // The one effect moves between labels, so the label left behind must hold none.
    EXPECT_TRUE(main().OptionLabels[1]->Effects().empty());
    main().OptionLabels[3]->MouseLeave();
    EXPECT_FALSE(glow->Enabled());
    // Leaving only switches the glow off; it stays attached to the last label until another is
    // hovered.
    EXPECT_EQ(glow->Parent(), main().OptionLabels[3]);
}

// A question drawn for one grid is never left on another: a new digit count
// clears the grid and the timeline, and the show-working button stays away
// until the next question is ready. Choosing the count already shown keeps all.
TEST_F(LessonTest, ChangingDigitCountClearsTheQuestion)
{
    lesson.Activate();
    lesson.ChooseDigits(5);
    lesson.Present(86177, 43839);
    // Waiting for the button lets the presentation finish, so the label count taken next can be
    // compared after the repeated choice.
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    const std::size_t written = LabelsOnGrid().size();
    lesson.ChooseDigits(5);
    EXPECT_EQ(LabelsOnGrid().size(), written);
    EXPECT_TRUE(main().btnShowCalculation->Visible());

    lesson.ChooseDigits(1);
    EXPECT_TRUE(LabelsOnGrid().empty());
    EXPECT_EQ(uf_AnimationEffect::Animation_JobCounter, 0);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    EXPECT_EQ(BoxSize, 72);
    // Two minutes of lesson time give a leftover timer or animation the chance to write on the new
    // grid or bring the button back.
    lesson.AdvanceBy(120);
    EXPECT_TRUE(LabelsOnGrid().empty());
    EXPECT_FALSE(main().btnShowCalculation->Visible());

    // Mid-question (the reveal timer still armed): the timer goes too.
    lesson.Present(7, 5);
    // One second in, the reveal is still to come, so the change of count meets an armed timer.
    lesson.AdvanceBy(1);
    lesson.ChooseDigits(2);
    EXPECT_FALSE(main().timShowCalculation->Enabled());
    lesson.AdvanceBy(120);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    EXPECT_TRUE(SeenLabels().empty());
    // The next question brings the button back as always.
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("11")));
    EXPECT_TRUE(lesson.WaitForShowWorkingButton());
}

// Before the first question there is nothing to work: the button is hidden
// from the start, through the opening notice, until the first reveal.
TEST_F(LessonTest, TheShowWorkingButtonWaitsForTheFirstQuestion)
{
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    lesson.Activate();
    // A minute without a question: time alone must not reveal the button.
    lesson.AdvanceBy(60);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    lesson.ChooseDigits(3);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("010")));
    lesson.AdvanceBy(1);
    EXPECT_FALSE(main().btnShowCalculation->Visible());
    EXPECT_TRUE(lesson.WaitForShowWorkingButton());
}

TEST_F(LessonTest, TheThirdGridLineIsTheRedMargin)
{
    lesson.Activate();
    lesson.ChooseDigits(5);
    const QImage image = lesson.Render();
    // Halfway down the fifth row of boxes: 245 + 216 = 461. On a horizontal line the samples would
    // not tell the vertical lines apart.
    const int y = int(245 + 48 * 4.5);  // between two horizontal lines, below the notice
    // Takes an offset from the grid's left edge, 7.5 for five digits, and cuts to a whole pixel:
    // the margin at 96 is read at x = 103.
    auto at = [&](double gridX) { return image.pixelColor(int(7.5 + gridX), y); };
    const QColor margin = at(2 * 48);
    EXPECT_GT(margin.red(), 200);
    EXPECT_LT(margin.green(), 150);
    for (int i : {1, 3, 4, 10}) {
        const QColor sky = at(i * 48);
        EXPECT_GT(sky.blue(), sky.red()) << "line " << i;
        // Paper white has a red of 255, so a lower value shows that a line was really drawn at
        // this place.
        EXPECT_LT(sky.red(), 250) << "line " << i << " is drawn";
    }
    // 20 past the margin is inside a box of 48, clear of the lines on either side, so bare paper
    // must show.
    EXPECT_EQ(at(2 * 48 + 20), QColor(Qt::white));
}

TEST_F(LessonTest, TheLogoAndItsLabelOpenTheHomePageOnly)
{
    lesson.Activate();
    main().logoMIRO->Click();
    main().txtMIRO->Click();
    // Exactly one page for each click; the assertion also guards the indexing below.
    ASSERT_EQ(lesson.openedPages.size(), 2u);
    EXPECT_EQ(lesson.openedPages[0], QUrl(ClassroomHomePage()));
    // The prefix accepts both http and https.
    EXPECT_TRUE(lesson.openedPages[0].scheme().startsWith(QLatin1String("http")));
    EXPECT_EQ(main().txtMIRO->Hint(), QString::fromUtf8("按此進入晨光教室"));
    EXPECT_FALSE(main().logoMIRO->Image().isNull());
}

}  // namespace
}  // namespace tarnby::testing
