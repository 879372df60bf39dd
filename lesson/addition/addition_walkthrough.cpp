// The written method, column by column from the units leftwards, recorded in
// one call: working lines under the rule, the result digit gliding into the
// answer row, carry marks on the column boundaries, and the closing answer
// statement in the margin, underlined twice.
#include "addition_walkthrough.h"

#include "lesson/column_method/column_form.h"
#include "lesson/column_method/column_sum.h"
#include "lesson/column_method/walkthrough_parts.h"

#include <algorithm>

namespace uf_Tarnby {

using namespace uf_AnimationEffect;
using namespace column_method;

namespace {
// Digit k (1 = units) of a non-negative number; 0 beyond its length.
int DigitOf(long long value, int k)
{
    for (int i = 1; i < k; ++i) value /= 10;
    return int(value % 10);
}
}  // namespace

void RecordAdditionWalkthrough(const TWalkthroughStage& stage, double vWidth, int NN, int MM)
{
    TfAnimation& timeline = stage.timeline;
    WalkthroughRecorder rec(timeline, stage.panel, QString::fromUtf8(FontNames::InkFree));
    const double B = BoxSize;
    const long long sum = static_cast<long long>(NN) + MM;
    const int pp = int(std::max(QString::number(NN).size(), QString::number(MM).size()));
    const int pp2 = std::max(pp + 1, int(QString::number(sum).size()));
    stage.phases = {};

    TRectangle* highlight = RecordHighlight(timeline, stage.panel, vWidth - B, 0, B, 3 * B,
                                            timeline.JobSchedule_StartTime);
    // The addends on the top two rows, the plus sign in the layout's leftmost
    // column, the sum on the third row with its carry marks just under the rule.
    const double W = stage.panel->Width();
    const TColumnSumPlace place{vWidth, 0, 1, 2, column_form::kCarryMarkTop, {W - pp2 * B, B}, stage.digitNudge,
                                stage.fontSize};
    int carry = 0;
    for (int k = 1; k <= pp; ++k) {
        // Digits by place value, which is their position when both addends
        // have the same length and stays right when they do not.
        carry = RecordColumnSum(rec, highlight, place, {k, DigitOf(NN, k), DigitOf(MM, k), carry, k == pp, true},
                                stage.phases);
    }

    // The closing answer statement: "=" and the sum in the margin, underlined twice.
    RecordClosingStatement(rec, highlight, QString::number(sum), stage.answerFont, W, {2 * B, 3 * B, 3.1 * B, 4 * B},
                           stage.phases);
}

}  // namespace uf_Tarnby
