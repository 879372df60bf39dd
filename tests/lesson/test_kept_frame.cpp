// The picture the window keeps and draws again only where something changed
// must be the picture drawn whole, whatever changed: a walkthrough frame by
// frame in each operation, and the classroom's changes (a question, the
// language, the window's size, the display's scale, the focus view, full
// screen, the mouse on an option, the progress strip put away), each of which
// must show.
#include "lesson/app/interface_language.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson_fixture.h"
#include "platform/label.h"

#include <QCoreApplication>
#include <QEvent>
#include <deque>
#include <optional>

namespace tarnby::testing {
namespace {

using uf_Tarnby::TOperation;
using uf_Tarnby::kAddition;
using uf_Tarnby::kSubtraction;

struct WalkthroughCase {
    const char* name;
    TOperation operation;
    const char* pattern;
    QSize window;
    double ratio;
    // The pictures still held when the next is drawn: none (drawn over the
    // last), the last (as an export's encoder holds it: drawn over the one
    // before, where either frame changed), or the last two (one is copied).
    size_t held;
    // Asked where each picture changed, as an export asks: then the
    // pixels outside must be the frame before's.
    bool tellChanges;
};

const WalkthroughCase kWalkthroughs[] = {
    {"AdditionAtAFractionalScale", kAddition, "1111", QSize(1024, 768), 1.5, 1, false},
    {"AdditionWithNothingHeld", kAddition, "0110", QSize(1024, 768), 1.0, 0, false},
    {"SubtractionOnAWideWindowTellingChanges", kSubtraction, "0111", QSize(1280, 720), 1.0, 1, true},
    {"AdditionTellingChangesWithNothingHeld", kAddition, "1011", QSize(1024, 768), 1.5, 0, true},
    {"SubtractionTellingChangesWithTwoHeld", kSubtraction, "0101", QSize(1024, 768), 1.25, 2, true},
};

// A pixel where two pictures of a size differ outside a region.
std::optional<QPoint> PixelChangedOutside(const QImage& a, const QImage& b, const QRegion& region)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (lineA[x] != lineB[x] && !region.contains(QPoint(x, y))) return QPoint(x, y);
    }
    return std::nullopt;
}

class KeptFrameWalkthrough : public LessonTest, public ::testing::WithParamInterface<WalkthroughCase> {};

TEST_P(KeptFrameWalkthrough, EveryFrameIsThePictureDrawnWhole)
{
    const WalkthroughCase& c = GetParam();
    main().SetWindowSize(c.window);
    lesson.Activate();
    lesson.ChooseOperation(c.operation);
    lesson.ChooseDigits(4);
    lesson.SetSpeed(uf_Tarnby::SpeedRange.fastest);
    ASSERT_TRUE(lesson.PressPattern(QString::fromLatin1(c.pattern)));
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    lesson.ShowWorking();
    // Frames at 20 a second, each compared with the picture drawn whole and,
    // outside where it is said to have changed, with the frame before (a copy,
    // so as not to hold it).
    std::deque<QImage> held;
    QImage before;
    int frames = 0, changed = 0;
    while (!lesson.time().runtime().Idle()) {
        lesson.AdvanceBy(1.0 / 20);
        const platform::RenderedPicture rendered =
            c.tellChanges ? main().RenderChangesToImage(c.window, c.ratio)
                          : platform::RenderedPicture{main().RenderToImage(c.window, c.ratio), {}};
        const QImage& kept = rendered.image;
        ASSERT_EQ(kept, main().RenderWholeToImage(c.window, c.ratio)) << "frame " << frames;
        if (c.tellChanges && !before.isNull()) {
            ASSERT_EQ(PixelChangedOutside(before, kept, rendered.changed), std::nullopt) << "frame " << frames;
        }
        changed += kept != before;
        before = kept.copy();
        held.push_back(kept);
        if (held.size() > c.held) held.pop_front();
        ++frames;
    }
    EXPECT_GT(changed, frames / 2);  // the walkthrough moved on most frames
}

INSTANTIATE_TEST_SUITE_P(EachOperation, KeptFrameWalkthrough, ::testing::ValuesIn(kWalkthroughs),
                         [](const auto& p) { return std::string(p.param.name); });

// Each change shows in the kept picture, which stays the picture drawn whole.
class KeptFrameChanges : public LessonTest {
protected:
    QSize window{1024, 768};
    double ratio = 1;
    QImage shown;

    void ExpectShownAfter(const char* change)
    {
        const QImage kept = main().RenderToImage(window, ratio);
        EXPECT_NE(kept, shown) << change << " did not show";
        EXPECT_EQ(kept, main().RenderWholeToImage(window, ratio)) << change << " left a stale picture";
        shown = kept;
    }
};

TEST_F(KeptFrameChanges, EachChangeShowsAsDrawnWhole)
{
    InterfaceLanguage language;
    language.onSwitched = [this] { lesson.assembly().RetranslateTexts(); };
    lesson.Activate();
    lesson.time().RunUntilIdle(60);
    shown = main().RenderToImage(window, ratio);

    lesson.ChooseDigits(3);
    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("011")));
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    ExpectShownAfter("a question");

    language.Use(Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ExpectShownAfter("the language switched");

    main().OptionLabels[1]->MouseEnter();
    ExpectShownAfter("the mouse on an option");
    main().OptionLabels[1]->MouseLeave();
    ExpectShownAfter("the mouse gone from it");

    window = QSize(1280, 800);
    main().SetWindowSize(window);
    ExpectShownAfter("the window resized");

    ratio = 2;
    ExpectShownAfter("a display scaled twice");

    main().ToggleFocusView();
    ExpectShownAfter("the focus view");
    main().ToggleFocusView();
    ExpectShownAfter("the whole window again");

    window = QSize(1920, 1080);
    ratio = 1;
    main().SetFullScreen(true);
    main().SetWindowSize(window);
    ExpectShownAfter("full screen");

    ASSERT_TRUE(lesson.PressPattern(QStringLiteral("110")));
    ExpectShownAfter("another question");

    // The progress strip draws the lesson's moment as it is drawn: put away, it goes.
    lesson.progress().SetVisible(false);
    ExpectShownAfter("the progress strip put away");

    lesson.ChooseOperation(kSubtraction);
    ExpectShownAfter("the other operation");

    language.Use(Language::TraditionalChinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ExpectShownAfter("the language switched back");
}

}  // namespace
}  // namespace tarnby::testing
