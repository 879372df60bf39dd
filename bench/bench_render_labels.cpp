// A full window render of a crowded board: 300 digit labels on the grid, 15
// of them glowing. A measure of the label and halo drawing paths alone.
#include "lesson_moments.h"

#include <benchmark/benchmark.h>

namespace tarnby::bench {
namespace {

constexpr int kLabels = 300;
// Has to divide kLabels evenly for the "glowing" counter to be true: 300 / 15 gives a glow on each
// 20th label.
constexpr int kGlowing = 15;

void BM_RenderThreeHundredLabels(benchmark::State& state)
{
    LessonHarness lesson(1);
    lesson.Activate();
    lesson.ChooseDigits(kFiveDigits);
    lesson.AdvanceBy(0.1);
    lesson.main().ClearComponents(nullptr);
    platform::TControl* grid = lesson.main().paneCAL_Left;
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new platform::TLabel(grid);
        label->SetParent(grid);
        // 21 columns, with the integer division i / 21 as the row. Label 299 falls in column 5,
        // row 14, at (240, 320). Rows lie about 23 apart while labels are 48 high, so neighbouring
        // rows overlap.
        label->SetPosition(48.0 * (i % 21), 48.0 * (i / 21) / 2.1);
        label->SetSize(48, 48);
        label->SetStyledSettings(0);
        label->SetFontFamily(QString::fromUtf8(platform::FontNames::InkFree));
        label->SetFontSize(i % 2 ? 36 : 18);
        label->SetFontColor(i % 3 ? platform::TAlphaColors::Black : platform::TAlphaColors::Red);
        label->SetHorzAlign(platform::TTextAlign::Center);
        label->SetText(QString::number(i % 10));
        // True for i = 0, 20, ... 280. Those indexes are even multiples of ten, so each glowing
        // label is a "0" at font size 18.
        if (i % (kLabels / kGlowing) == 0) {
            auto* glow = new platform::TGlowEffect(label);
            glow->SetParent(label);
            glow->SetEnabled(true);
        }
    }
    // DoNotOptimize keeps the compiler from dropping the unused image.
    for (auto _ : state) benchmark::DoNotOptimize(lesson.Render());
    state.counters["labels"] = kLabels;
    state.counters["glowing"] = kGlowing;
}
BENCHMARK(BM_RenderThreeHundredLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarnby::bench
