// Worksheets: 40 five-digit questions and their answer key, from the set to a
// finished PDF file on disk (layout, text shaping, font subsetting, the write
// through a temporary file and its rename).
#include "lesson/worksheet/worksheet.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tarnby::bench {
namespace {

void BM_WorksheetPdf40(benchmark::State& state)
{
    const uf_Tarnby::TQuestionSet set =
        uf_Tarnby::MakeQuestionSet({QStringLiteral("11111"), QStringLiteral("01010"), QStringLiteral("10110")}, 40, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("worksheet.pdf"));
    for (auto _ : state) {
        if (uf_Tarnby::WriteWorksheetPdf(set, path)) {
            state.SkipWithError("the worksheet could not be written");
            return;
        }
    }
    const uf_Tarnby::TWorksheetPages pages = uf_Tarnby::WorksheetPageCount(set);
    state.counters["pages"] = pages.questions + pages.key;
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_WorksheetPdf40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarnby::bench
