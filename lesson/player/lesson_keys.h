#pragma once
// The keys of a lesson given from the keyboard or a presenter remote, as rows
// of the window's key table (platform/key_map.h): Next, Back, Home, pause,
// step-by-step, black and white screens, the digit counts, full screen and the
// help card. While the help card or a blank screen covers the window, any key
// (and a click) takes it away and does nothing else; Esc then steps back out
// of the focus view, then out of full screen. Next, Back and Home cross to
// the question after or before where the question history says so.
#include "classroom_cover.h"
#include "lesson_player.h"
#include "question_history.h"

namespace tarnby {

class LessonKeys {
public:
    LessonKeys(uf_Tarnby::TfMain& main, LessonPlayer& player, QuestionHistory& history);
    ~LessonKeys();
    LessonKeys(const LessonKeys&) = delete;
    LessonKeys& operator=(const LessonKeys&) = delete;

    // A black or white screen, or the help card: the lesson waits behind it,
    // paused, and plays on as it was once any key takes the cover away.
    void Cover(ClassroomCover::Kind kind);
    // What any key does while the window is covered.
    void Uncover();
    ClassroomCover::Kind Covering() const { return cover_.Shown(); }
    // The help card's lines while another mode has the keys (null: the lesson's).
    void SetHelpLines(const std::vector<ClassroomCover::HelpLine>* lines) { cover_.SetShownLines(lines); }
    const std::vector<ClassroomCover::HelpLine>& HelpLines() const { return cover_.ShownLines(); }

private:
    void Bind();

    uf_Tarnby::TfMain& main_;
    LessonPlayer& player_;
    QuestionHistory& history_;
    ClassroomCover cover_;
    bool pausedBeforeCover_ = false;
};

}  // namespace tarnby
