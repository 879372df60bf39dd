#pragma once
// What the benchmarks and the real-time probe share: a five-digit all-carry
// lesson on virtual time, what is on screen at a moment, and the busiest
// frame of its walkthrough.
#include "harness/lesson_harness.h"

#include <QSize>
#include <QString>
#include <cstdint>

namespace tarnby::bench {

inline const QString kAllCarryPattern = QStringLiteral("11111");
// The subtraction lesson's busiest: every column but the highest borrows.
inline const QString kAllBorrowPattern = QStringLiteral("01111");
inline constexpr int kFiveDigits = 5;
inline constexpr double kFramesPerSecond = 60.0;
inline constexpr double kDefaultSpeed = uf_Tarnby::SpeedRange.initial;
inline constexpr double kFastestSpeed = uf_Tarnby::SpeedRange.fastest;

// Activates the window, lets the opening notice play out, chooses five digits
// and the speed: the lesson stands ready for a pattern press.
void PrepareFiveDigitLesson(LessonHarness& lesson, double speed,
                            uf_Tarnby::TOperation op = {});
// Presses "11111" ("01111" in the subtraction lesson) and waits for the
// show-working button; false if it never came.
bool PlayAllCarryQuestion(LessonHarness& lesson);
// Whether anything is still scheduled (a walkthrough runs until nothing is).
bool Running(LessonHarness& lesson);

// What a pupil sees on the window at the present moment.
struct OnScreen {
    int labels = 0;  // shown, not fully faded, with text
    int glows = 0;   // enabled glows on those labels
    int moving = 0;  // controls with a running animation (moving, growing or fading)
    int Score() const { return labels + glows + moving; }
};
OnScreen CountOnScreen(const uf_Tarnby::TfMain& main);

// The frame (at 60 frames per second after the show-working press) with the
// most labels, glows and moving items on screen; the earliest of equals.
struct BusiestFrame {
    int frame = 0;
    double seconds = 0;  // after the press
    double walkthroughSeconds = 0;
    OnScreen onScreen;
};
BusiestFrame FindBusiestFrame(std::uint32_t seed, double speed,
                              uf_Tarnby::TOperation op = {});

// A lesson standing at a frame of its walkthrough (frame 0 = the press), on
// virtual time; when a size is given, the frame before it was rendered at that
// size as a window would have, so caches stand as they would in the lesson.
void PlayWalkthroughTo(LessonHarness& lesson, int frame, QSize renderPrevious = {});

}  // namespace tarnby::bench
