// The mark of the lesson's mode at the strip's left: each mode has its own
// picture, and it changes the moment the mode does, with no time passing.
#include "lesson_fixture.h"
#include "lesson/player/progress_strip.h"

#include <map>

namespace tarnby::testing {
namespace {

using Mode = ProgressStrip::Mode;

class StripModeTest : public LessonTest {
protected:
    void SetUp() override
    {
        lesson.Activate();
        lesson.AdvanceBy(0.1);
    }
    void Press(Qt::Key key) { ASSERT_TRUE(main().Keys().Press(QKeySequence(key))); }
    // The strip's first part, where the mark stands, as the window draws it.
    QImage MarkPicture()
    {
        const ProgressStrip& strip = lesson.progress();
        if (!strip.Visible()) return {};
        // As wide as it is high, less the gap before the track.
        return lesson.Render().copy(QRectF(strip.X(), strip.Y(), strip.Height() - 4, strip.Height()).toRect());
    }
    static bool HasInk(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 200) return true;
        return false;
    }
};

TEST_F(StripModeTest, EachModeShowsAtOnceInAPictureOfItsOwn)
{
    // Before any question S shows step-by-step all the same, and takes it back.
    EXPECT_FALSE(lesson.progress().Visible());
    Press(Qt::Key_S);
    EXPECT_EQ(lesson.progress().ShownMode(), Mode::Stepping);
    EXPECT_TRUE(HasInk(MarkPicture()));
    Press(Qt::Key_S);
    EXPECT_FALSE(lesson.progress().Visible());

    lesson.ChooseDigits(4);
    lesson.Present(2865, 3794);
    lesson.AdvanceBy(0.5);
    std::map<Mode, QImage> seen;
    seen[Mode::Playing] = MarkPicture();
    EXPECT_FALSE(HasInk(seen[Mode::Playing])) << "no mark while the lesson simply plays";
    Press(Qt::Key_S);  // no time passes: drawn at once
    EXPECT_EQ(lesson.progress().ShownMode(), Mode::Stepping);
    seen[Mode::Stepping] = MarkPicture();
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());  // the presentation's stop
    ASSERT_TRUE(lesson.player().WaitingAtStop());
    EXPECT_EQ(lesson.progress().ShownMode(), Mode::Waiting);
    seen[Mode::Waiting] = MarkPicture();
    lesson.player().Next();
    lesson.AdvanceBy(0.5);
    Press(Qt::Key_P);
    EXPECT_EQ(lesson.progress().ShownMode(), Mode::Paused);
    seen[Mode::Paused] = MarkPicture();

    for (const auto& [mode, picture] : seen)
        for (const auto& [other, otherPicture] : seen)
            if (mode < other) {
                EXPECT_NE(picture, otherPicture) << int(mode) << " and " << int(other);
            }
}

}  // namespace
}  // namespace tarnby::testing
