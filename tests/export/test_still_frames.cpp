// The export draws a frame again only where the lesson may have changed
// (LessonPlayer::State): every frame it would not draw must equal the one
// before, pixel for pixel, over whole lessons.
#include "export/export_options.h"
#include "export/frame_picture.h"
#include "export/lesson_player.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

using namespace tarnby::exporting;

TEST(StillFrames, AFrameLeftUndrawnEqualsTheOneBefore)
{
    struct Case {
        const char* name;
        QStringList arguments;
    };
    // Small frames, every frame of the lesson: the carries' and borrows'
    // small marks (a digit written above a column, a stroke through one)
    // are changes a few pixels across.
    const QStringList common = {"--size", "480x270", "--fps", "30", "--out", "x.mp4"};
    const Case cases[] = {
        {"five-digit all-carry addition", {"--digits", "5", "--pattern", "11111", "--speed", "30"}},
        {"borrowing subtraction", {"--digits", "3", "--question", "702-258", "--speed", "30"}},
        {"one digit, slowest speed", {"--digits", "1", "--question", "7+5", "--speed", "125", "--fps", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments = common + c.arguments;  // a later --fps wins
        const Parsed parsed = ParseArguments({arguments.begin(), arguments.end()});
        ASSERT_TRUE(parsed.options) << parsed.error;
        Options o = *parsed.options;
        const int frames = FrameCount(LessonLength(o, 1), o.fps);
        exporting::LessonPlayer player(o, 1);
        QImage before;
        exporting::LessonPlayer::PictureState stateBefore;
        int undrawn = 0;
        for (int k = 0; k < frames; ++k) {
            player.PlayTo(k / o.fps);
            const QImage frame = DrawFrame(player.lesson().main()).image;
            if (k > 0 && player.State() == stateBefore) {
                ++undrawn;
                ASSERT_TRUE(frame == before) << "frame " << k << " differs yet would not be drawn";
            }
            before = frame;
            stateBefore = player.State();
        }
        // The hold after the working stands still: its frames are left undrawn
        // (elsewhere the progress strip moves on every frame).
        EXPECT_GE(undrawn, int(kHoldSeconds * o.fps) - 1);
    }
}

}  // namespace
}  // namespace tarnby::testing
