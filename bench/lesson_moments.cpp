/*
 * Plays a lesson on virtual time and measures how much is on screen. FindBusiestFrame steps
 * through a whole walkthrough and scores its frames; PlayWalkthroughTo brings a lesson to a given
 * frame number. Both time frames from the press through FrameTime, so a number means the same
 * moment in each if the lessons are set up alike.
 */
#include "lesson_moments.h"
#include "lesson/subtraction/subtraction_part.h"

#include <functional>

namespace tarnby::bench {

using namespace platform;

void PrepareFiveDigitLesson(LessonHarness& lesson, double speed, uf_Tarnby::TOperation op)
{
    lesson.Activate();
    lesson.time().RunUntilIdle(60);  // the opening notice has faded in
    lesson.ChooseOperation(op);
    lesson.ChooseDigits(kFiveDigits);
    lesson.SetSpeed(speed);
}

bool PlayAllCarryQuestion(LessonHarness& lesson)
{
    const bool subtraction = lesson.main().Operation() == uf_Tarnby::kSubtraction;
    return lesson.PressPattern(subtraction ? kAllBorrowPattern : kAllCarryPattern) &&
           lesson.WaitForShowWorkingButton(600);
}

bool Running(LessonHarness& lesson) { return !lesson.time().runtime().Idle(); }

namespace {
void Visit(const TControl* control, double inheritedOpacity, OnScreen& out)
{
    if (!control->Visible()) return;
    // Opacity multiplies down the tree: a label at 0.5 in a parent at 0.5 has 0.25, and under a
    // parent at 0 it is not counted.
    const double opacity = inheritedOpacity * control->Opacity();
    // A control counts once however many of its animations run, even when fully faded.
    for (const TFloatAnimation* a : control->Animations())
        if (a->Running()) {
            ++out.moving;
            break;
        }
    if (const auto* label = dynamic_cast<const TLabel*>(control); label && opacity > 0 && !label->Text().isEmpty()) {
        ++out.labels;
        for (const TGlowEffect* glow : label->Effects())
            if (glow->Enabled()) ++out.glows;
    }
    for (const TControl* child : control->Controls()) Visit(child, opacity, out);
}
}  // namespace

OnScreen CountOnScreen(const uf_Tarnby::TfMain& main)
{
    OnScreen out;
    Visit(&main, 1.0, out);
    return out;
}

namespace {
Nanoseconds FrameTime(Nanoseconds pressedAt, int frame)
{
    // Counted from the press, not added up frame by frame, so rounding cannot build up: frame 90
    // is 1.5 s after it.
    return pressedAt + FromSeconds(frame / kFramesPerSecond);
}
}  // namespace

BusiestFrame FindBusiestFrame(std::uint32_t seed, double speed, uf_Tarnby::TOperation op)
{
    LessonHarness lesson(seed);
    PrepareFiveDigitLesson(lesson, speed, op);
    PlayAllCarryQuestion(lesson);
    lesson.ShowWorking();
    const Nanoseconds pressedAt = lesson.time().clock().Elapsed();
    BusiestFrame best;
    best.onScreen = CountOnScreen(lesson.main());
    int frame = 0;
    while (Running(lesson)) {
        ++frame;
        lesson.time().AdvanceTo(FrameTime(pressedAt, frame));
        const OnScreen now = CountOnScreen(lesson.main());
        // The 0 is a placeholder; the walkthrough's length is known only after the loop.
        if (now.Score() > best.onScreen.Score()) best = {frame, frame / kFramesPerSecond, 0, now};
    }
    best.walkthroughSeconds = frame / kFramesPerSecond;
    return best;
}

void PlayWalkthroughTo(LessonHarness& lesson, int frame, QSize renderPrevious)
{
    // The present moment is taken as the press, so call this straight after ShowWorking, before
    // the clock moves.
    const Nanoseconds pressedAt = lesson.time().clock().Elapsed();
    if (frame > 0) {
        lesson.time().AdvanceTo(FrameTime(pressedAt, frame - 1));
        if (!renderPrevious.isEmpty()) (void)lesson.main().RenderToImage(renderPrevious);
    }
    lesson.time().AdvanceTo(FrameTime(pressedAt, frame));
}

}  // namespace tarnby::bench
