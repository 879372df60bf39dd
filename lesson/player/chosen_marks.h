#pragma once
// What the teacher has chosen, marked quietly where it was chosen: a steel-blue
// line under the digit count in force, and the pattern button pressed held in
// while the question it drew is on the grid. The mark goes with the question
// (another digit count, a question of one's own or of a set, a new pattern).
#include "lesson_player.h"

namespace tarnby {

class ChosenMarks {
public:
    ChosenMarks(uf_Tarnby::TfMain& main, const LessonPlayer& player);
    ChosenMarks(const ChosenMarks&) = delete;
    ChosenMarks& operator=(const ChosenMarks&) = delete;

    // Marks what is chosen as the lesson now stands.
    void Update();

    // The line under the chosen digit count.
    const platform::TRectangle* DigitCountMark() const { return digitMark_; }
    // The pattern button held in; none when the grid shows no question of a pattern button.
    platform::TButton* MarkedPattern() const;

private:
    platform::TButton* PressedPattern() const;

    uf_Tarnby::TfMain& main_;
    const LessonPlayer& player_;
    platform::TRectangle* digitMark_;
};

}  // namespace tarnby
