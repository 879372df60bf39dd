/*
 * Derives the parts, stops and length of a lesson from the moments in its record. All three turn
 * on workingAt: without it the lesson is the presentation alone and ends at revealAt.
 */
#include "lesson_record.h"

#include <algorithm>

namespace tarnby {

using platform::Nanoseconds;

std::vector<LessonPhase> PhasesOf(const LessonRecord& r)
{
    if (!r.workingAt) return {{0, r.revealAt}};
    // Working at 5 with columns ending at 8 and 11 and closing at 14 gives (0, 5], (5, 8], (8,
    // 11], (11, 14].
    std::vector<LessonPhase> phases{{0, *r.workingAt}};
    Nanoseconds start = *r.workingAt;
    for (Nanoseconds end : r.columnEnds) {
        phases.push_back({start, end});
        start = end;
    }
    phases.push_back({start, r.closingEnd});
    return phases;
}

std::vector<Nanoseconds> StopsOf(const LessonRecord& r)
{
    // Working shown before the button came back ends the presentation there.
    if (!r.workingAt) return {r.revealAt};
    std::vector<Nanoseconds> stops{std::min(r.revealAt, *r.workingAt)};
    for (Nanoseconds end : r.columnEnds) stops.push_back(end);
    stops.push_back(r.closingEnd);
    return stops;
}

Nanoseconds LengthOf(const LessonRecord& r) { return r.workingAt ? r.closingEnd : r.revealAt; }

int PhaseAt(const std::vector<LessonPhase>& phases, Nanoseconds moment)
{
    for (int i = 0; i < int(phases.size()); ++i)
        if (moment <= phases[i].end) return i;
    // A moment past the last end counts in the last part; an empty list gives -1.
    return int(phases.size()) - 1;
}

}  // namespace tarnby
