#include "lesson_before.h"

#include "lesson/operations/operation_list.h"
#include "lesson/player/lesson_player.h"

namespace tarnby {

LessonBefore LessonBefore::Keep(const uf_Tarnby::TfMain& main, const LessonPlayer& player)
{
    LessonBefore kept;
    kept.record_ = player.Record();
    kept.position_ = player.Position();
    kept.paused_ = player.Paused() && !player.WaitingAtStop();
    kept.operation_ = main.Operation();
    kept.digitIndex_ = main.DigitCountIndex();
    return kept;
}

void LessonBefore::BringBack(uf_Tarnby::TfMain& main, LessonPlayer& player) const
{
    if (record_) {
        // Rebuilt as it stood, its operation and digit count with it (a
        // moment past its end is its end).
        player.Restore(*record_, position_);
        if (paused_) player.SetPaused(true);
        return;
    }
    // No question stood there: the teacher's empty grid again.
    if (main.Operation() != operation_) main.OperationButtons[std::size_t(OperationIndex(operation_))]->Click();
    if (main.DigitCountIndex() != digitIndex_) main.OptionLabels[std::size_t(digitIndex_)]->Click();
    if (player.HasQuestion()) {
        main.ClearQuestion();
        main.CommonN = main.CommonM = 0;  // nothing for 匯出 to take
        player.Forget();
    }
}

}  // namespace tarnby
