#pragma once
// The lesson's speed control: the slider's range and where it stands when the
// window opens. A speed is the time scale in hundredths (30 plays every step at
// 0.3 of its recorded length); the lesson, the trace tool, the benchmarks and
// the fuzzers all take their speeds from here.
namespace uf_Tarnby {

struct TSpeedRange {
    int fastest;
    int slowest;
    int initial;
};
inline constexpr TSpeedRange SpeedRange{8, 125, 30};

}  // namespace uf_Tarnby
