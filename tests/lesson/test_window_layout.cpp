// The window at 1024 x 768 in every language and every lesson, as the class
// sees it and in the pupils' turn: every caption inside its control with room
// at its ends, and no text over another (nor run into its neighbour).
#include "lesson/app/interface_language.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/operations/operation_list.h"
#include "lesson/practice/practice.h"
#include "lesson_fixture.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/widgets.h"

#include <QFontMetricsF>

namespace tarnby::testing {
namespace {

using uf_Tarnby::TOperation;
using uf_Tarnby::kAddition;
using uf_Tarnby::kSubtraction;
using uf_Tarnby::kMultiplication;

// A caption shown on the form: the control's rectangle and its text's, in
// the form's coordinates.
struct Caption {
    const platform::TControl* control;
    QString text;
    QRectF box, ink;
};

QRectF OnForm(const platform::TControl* c)
{
    QRectF r(c->X(), c->Y(), c->Width(), c->Height());
    for (const platform::TControl* p = c->Parent(); p; p = p->Parent()) r.translate(p->X(), p->Y());
    return r;
}

bool Shown(const platform::TControl* c)
{
    for (; c; c = c->Parent())
        if (!c->Visible() || c->Opacity() < 0.01) return false;
    return true;
}

// The text's extent inside its box, as the control aligns it.
QRectF Ink(const QRectF& box, double width, double height, platform::TTextAlign align)
{
    double left = box.left() + (box.width() - width) / 2;
    if (align == platform::TTextAlign::Leading) left = box.left();
    if (align == platform::TTextAlign::Trailing) left = box.right() - width;
    return QRectF(left, box.center().y() - height / 2, width, height);
}

void Collect(const platform::TControl* c, const platform::TControl* grid, std::vector<Caption>& out)
{
    if (c == grid || !Shown(c)) return;  // the grid's own digits and working are the lesson's
    const QRectF box = OnForm(c);
    if (const auto* b = dynamic_cast<const platform::TButton*>(c); b && !b->Text().isEmpty()) {
        const QFont font = platform::MakeFont(QString::fromUtf8(platform::FontNames::StyleDefault), b->FontSize());
        const QFontMetricsF metrics(font);
        out.push_back({c, b->Text(), box, Ink(box, metrics.horizontalAdvance(b->Text()), metrics.height(),
                                              platform::TTextAlign::Center)});
    } else if (const auto* l = dynamic_cast<const platform::TLabel*>(c); l && !l->Text().trimmed().isEmpty()) {
        const QFont font = platform::MakeFont(l->FontFamily(), l->FontSize());
        const QFontMetricsF metrics(font);
        double width = 0;
        for (const QString& line : l->Text().split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        const double height = metrics.height() * (l->Text().count(QLatin1Char('\n')) + 1);
        out.push_back({c, l->Text(), box, Ink(box, width, height, l->HorzAlign())});
    }
    for (const platform::TControl* child : c->Controls()) Collect(child, grid, out);
}

std::string Name(const Caption& c) { return "\"" + c.text.toStdString() + "\""; }

struct LayoutCase {
    Language language;
    TOperation op;
    int practisedFirst, practisedSecond;  // a three-digit question of the lesson for the pupils' turn
};

class WindowLayout : public LessonTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    InterfaceLanguage language;
    void SetUp() override
    {
        language.onSwitched = [this] { lesson.assembly().RetranslateTexts(); };
        lesson.Activate();
        language.Use(GetParam().language);
        lesson.ChooseOperation(GetParam().op);
    }
    void TearDown() override { language.Use(Language::TraditionalChinese); }

    // Every caption inside its control (a button's with the style's margin at
    // each end) and no two captions' texts within a few pixels of each other.
    void ExpectLegible(const std::string& where)
    {
        SCOPED_TRACE(where);
        std::vector<Caption> captions;
        for (const platform::TControl* c : main().Controls()) Collect(c, grid(), captions);
        constexpr double kButtonMargin = 6;  // at each end: a caption touching the edges fills its button
        constexpr double kApart = 6;         // between two texts: less and they read as one
        for (const Caption& c : captions) {
            const bool button = dynamic_cast<const platform::TButton*>(c.control) != nullptr;
            const double room = button ? c.box.width() - 2 * kButtonMargin : c.box.width() + 0.5;
            EXPECT_LE(c.ink.width(), room) << Name(c) << " does not fit its " << c.box.width() << " px";
            EXPECT_TRUE(QRectF(0, 0, main().ClientWidth(), main().ClientHeight()).contains(c.box)) << Name(c);
        }
        for (std::size_t i = 0; i < captions.size(); ++i)
            for (std::size_t j = i + 1; j < captions.size(); ++j) {
                const Caption& a = captions[i];
                const Caption& b = captions[j];
                const QRectF inkA = a.ink.adjusted(-kApart / 2, 0, kApart / 2, 0);
                EXPECT_FALSE(inkA.intersects(b.ink.adjusted(-kApart / 2, 0, kApart / 2, 0)))
                    << Name(a) << " and " << Name(b) << " run together";
                EXPECT_FALSE(a.box.intersects(b.ink) || b.box.intersects(a.ink))
                    << Name(a) << " and " << Name(b) << " overlap";
            }
    }
};

TEST_P(WindowLayout, EveryCaptionFitsAndNoneCoversAnother)
{
    for (int digits = 1; digits <= uf_Tarnby::kDigitCounts; ++digits) {
        lesson.ChooseDigits(digits);
        lesson.PressPattern(uf_Tarnby::BusiestPattern(GetParam().op, digits));
        ExpectLegible(std::to_string(digits) + " digits");
    }
    // The pupils' turn: the number pad under the grid's row, beside the heading.
    lesson.ChooseDigits(3);
    lesson.practice().Start({{GetParam().practisedFirst, GetParam().practisedSecond, GetParam().op}});
    lesson.AdvanceBy(60);
    ASSERT_TRUE(lesson.practice().Practising());
    ExpectLegible("practice");
}

const LayoutCase kLayoutCases[] = {
    {Language::TraditionalChinese, kAddition, 702, 258},      {Language::TraditionalChinese, kSubtraction, 702, 258},
    {Language::TraditionalChinese, kMultiplication, 702, 58}, {Language::English, kAddition, 702, 258},
    {Language::English, kSubtraction, 702, 258},              {Language::English, kMultiplication, 702, 58},
    {Language::SimplifiedChinese, kAddition, 702, 258},       {Language::SimplifiedChinese, kSubtraction, 702, 258},
    {Language::SimplifiedChinese, kMultiplication, 702, 58},
};

INSTANTIATE_TEST_SUITE_P(EachLanguageAndLesson, WindowLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& testCase) {
                             return std::string(Describe(testCase.param.language).code) + "_" +
                                    uf_Tarnby::FactsOf(testCase.param.op).id;
                         });

}  // namespace
}  // namespace tarnby::testing
