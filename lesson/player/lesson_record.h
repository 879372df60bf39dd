#pragma once
// What a replay of the present question needs, kept from the presses that made
// it: the addends are never drawn again, and the speed and digit count are the
// ones in force at the question's press.
#include "lesson/column_method/operation.h"
#include "platform/clock.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarnby {

struct LessonRecord {
    int N = 0, M = 0;
    uf_Tarnby::TOperation operation;
    int digitIndex = 0;     // the digit-count option (0 = one digit)
    double speed = 0;       // the speed slider's value at the press
    QString pattern;        // the pattern button pressed; empty when none was
    platform::Nanoseconds revealAt = 0;               // the show-working button comes back
    std::optional<platform::Nanoseconds> workingAt;   // the show-working press
    int workingDigitIndex = 0;  // the digit-count option at that press (the grid it writes on)
    // The walkthrough's columns and closing statement, as lesson moments.
    std::vector<platform::Nanoseconds> columnEnds;
    platform::Nanoseconds closingEnd = 0;
    // The job table's last job of each part, in the order of the stops (a
    // replay numbers the jobs as the press did): waiting at a stop finishes the
    // jobs of the part that ended there.
    std::vector<int> partLastJobs;
    // Each column's working (the jobs that fade it), which a stop at the column's end keeps.
    std::vector<std::vector<int>> columnWorking;
};

// One part of the lesson: the question's presentation (with the wait for the
// show-working press), one column of the walkthrough, or the closing statement.
// A moment belongs to the part that ends there: (start, end].
struct LessonPhase {
    platform::Nanoseconds start = 0, end = 0;
};

// The parts in order; before the walkthrough, the presentation alone.
std::vector<LessonPhase> PhasesOf(const LessonRecord& record);
// The moments where the lesson stops in step-by-step mode and where Next jumps
// to: the question fully presented, the end of each column, the end of the
// closing statement.
std::vector<platform::Nanoseconds> StopsOf(const LessonRecord& record);
// Where the lesson is over: the last stop.
platform::Nanoseconds LengthOf(const LessonRecord& record);
// The index of the part a moment belongs to.
int PhaseAt(const std::vector<LessonPhase>& phases, platform::Nanoseconds moment);

}  // namespace tarnby
