#pragma once
// How long a question's presentation takes on the schedule, and when the
// show-working button comes back: every operation presents by these.
#include <cmath>

namespace uf_Tarnby::question_timing {

inline constexpr double kFormulaDuration = 4;
inline constexpr double kFormulaLength = 4;       // schedule advanced after the formula
inline constexpr double kTransformDuration = 2;
inline constexpr double kTransformLength = 8.35;  // schedule advanced after the transform
// The button comes back 1.75 times the schedule after the press, in ms.
inline constexpr double kRevealMillisPerSecond = 1750;

// The reveal timer's interval for a presentation of `schedule` seconds at the
// speed slider's value: rounded to nearest, halves to even.
inline int RevealInterval(double speed, double schedule)
{
    return int(std::nearbyint(speed * schedule * kRevealMillisPerSecond / 100));
}

}  // namespace uf_Tarnby::question_timing
