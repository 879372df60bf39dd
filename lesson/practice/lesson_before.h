#pragma once
// The lesson as a practice run found it: the teacher's question where it
// stood (its working shown or standing ready, paused or not), or an empty
// grid, in its operation and digit count. Brought back when the run is left
// (結束練習, Esc), so the class sees the lesson as they left it.
#include "lesson/player/lesson_record.h"
#include "lesson/window/uf_Tarnby.h"

#include <optional>

namespace tarnby {

class LessonPlayer;

class LessonBefore {
public:
    static LessonBefore Keep(const uf_Tarnby::TfMain& main, const LessonPlayer& player);
    void BringBack(uf_Tarnby::TfMain& main, LessonPlayer& player) const;

private:
    std::optional<LessonRecord> record_;
    platform::Nanoseconds position_ = 0;
    bool paused_ = false;  // by the teacher, not waiting at a stop
    uf_Tarnby::TOperation operation_;
    int digitIndex_ = 0;
};

}  // namespace tarnby
