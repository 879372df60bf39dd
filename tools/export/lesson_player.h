#pragma once
// The exported lesson on the virtual clock: the questions in turn, each played
// until the show-working button appears, its walkthrough started that moment,
// then a hold on the finished working. Time counts from the first question's
// press, as tarnby-trace's snapshots do.
#include "export_options.h"
#include "harness/lesson_harness.h"

#include <QImage>
#include <cstdint>
#include <memory>

namespace tarnby::exporting {

inline constexpr double kHoldSeconds = 2.0;

class LessonPlayer {
public:
    // Prepares the window (activation, digit count, speed) and presses the
    // first question. Throws ArgumentError for a pattern without a button.
    LessonPlayer(const Options& options, std::uint32_t seed);
    ~LessonPlayer();

    // Plays on to this many seconds after the first press (never backwards).
    void PlayTo(double seconds);
    // Whether the last question's hold has ended by the present moment.
    bool Finished() const { return phase_ == Phase::Done; }
    // Seconds from the first press to the end of the last hold, once Finished.
    double EndSeconds() const { return endSeconds_; }

    LessonHarness& lesson() { return *lesson_; }
    // What the picture depends on: two moments with equal states look the
    // same, so a frame there need not be drawn again. It changes when the
    // lesson's timers and animations ran, a question was pressed or its
    // working shown, or the lesson moved on along its length (the progress
    // strip is drawn where the lesson stands, between its own redraws too;
    // past the end, in the hold, it stands at the end).
    struct PictureState {
        std::uint64_t changes = 0;
        platform::Nanoseconds shownPosition{}, length{};
        bool operator==(const PictureState&) const = default;
    };
    PictureState State() const;

private:
    enum class Phase { Question, Settle, Hold, Done };
    void Press(const QuestionSource& question);
    double Now() const;

    const Options& options_;
    std::unique_ptr<LessonHarness> lesson_;
    size_t question_ = 0;
    std::uint64_t presses_ = 0;  // the questions pressed and the working shown
    Phase phase_ = Phase::Question;
    double origin_ = 0;  // the clock's seconds at the first press
    platform::Nanoseconds holdUntil_{};
    double endSeconds_ = 0;
};

// The length of the whole export in seconds, found by playing it without
// drawing (the lesson is deterministic for a seed).
double LessonLength(const Options& options, std::uint32_t seed);

// Frames 0 … n-1 at k / fps seconds cover the lesson up to its last moment.
int FrameCount(double lengthSeconds, double fps);

}  // namespace tarnby::exporting
