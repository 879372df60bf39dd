#include "worksheet_layout.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
using namespace worksheet_page;

constexpr int kMostAcross = 4;  // more would crowd the numbers of the questions
// Rows are spread down the page, but never so far apart that a short page
// reads as questions lost on it.
constexpr double kMostSpread = 1.6;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// The biggest box at which `count` questions fit one page `across` wide.
double BoxFitting(int count, int boxesWide, int across, int rows)
{
    const int down = CeilDiv(count, across);
    const double byHeight = kUsableHeight / (down * QuestionBoxesHigh(rows));
    const double byWidth = kUsableWidth / (across * (boxesWide + kGapBesideBoxes));
    return std::min(byHeight, byWidth);
}
}  // namespace

TSheetLayout LayOutQuestions(int count, int boxesWide, TBoxRange boxes, int rows)
{
    count = std::max(1, count);
    boxesWide = std::max(1, boxesWide);
    // The fewest pages on which the questions, shared evenly, get boxes no
    // smaller than the smallest; on them, the arrangement with the biggest box
    // (and of equal boxes the one with fewer rows, so a short set sits at the top).
    for (int pages = 1;; ++pages) {
        const int perPage = CeilDiv(count, pages);
        int bestAcross = 0;
        double best = 0;
        for (int across = 1; across <= std::min(kMostAcross, perPage); ++across) {
            const double box = std::min(BoxFitting(perPage, boxesWide, across, rows), boxes.largest);
            if (box >= boxes.smallest && box >= best) {
                best = box;
                bestAcross = across;
            }
        }
        if (bestAcross == 0 && perPage > 1) continue;
        if (bestAcross == 0) {  // wider than any page at the smallest box: as big as it goes
            bestAcross = 1;
            best = BoxFitting(1, boxesWide, 1, rows);
        }
        TSheetLayout layout;
        layout.pages = pages;
        layout.perPage = perPage;
        layout.across = bestAcross;
        layout.down = CeilDiv(perPage, bestAcross);
        layout.box = best;
        layout.columnPitch = kUsableWidth / bestAcross;
        layout.rowPitch = std::min(kUsableHeight / layout.down, kMostSpread * QuestionBoxesHigh(rows) * best);
        return layout;
    }
}

}  // namespace uf_Tarnby
