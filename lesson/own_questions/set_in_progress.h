#pragma once
// A question set being worked through in class. Its questions are presented in
// order through the window, as a pattern press presents a question; Next after
// a question's closing statement brings the set's next one, and the position
// ("3 / 6") stands in a small label while the set runs: at the left of the
// progress strip under the grid, so the focus view shows it too.
//
// The Next after the last question's closing statement ends the set: the grid
// keeps the last question and, where the position stood, 「題組完成」 says so
// for a few seconds of the lesson's time; Next after that draws again as
// without a set (and takes the notice away). A pattern button, another
// digit count or a question of one's own leaves the set. Back and Home replay
// the question on the grid from its record and never move the set on; the
// question history's going back and forth takes the position with it.
#include "lesson/player/question_history.h"
#include "lesson/player/strip_mark.h"
#include "lesson/questions/question_set.h"
#include "lesson/window/uf_Tarnby.h"

#include <functional>
#include <optional>

namespace tarnby {

class LessonPlayer;
class ProgressStrip;

class SetInProgress {
public:
    // Presents with `sender` as the pressed control.
    SetInProgress(uf_Tarnby::TfMain& main, LessonPlayer& player, ProgressStrip& strip, uf_Tarnby::TObject* sender);
    ~SetInProgress();
    SetInProgress(const SetInProgress&) = delete;
    SetInProgress& operator=(const SetInProgress&) = delete;

    // Its first question is presented at once; an empty set changes nothing.
    void Start(const uf_Tarnby::TQuestionSet& set);
    // The next question; false when there is no set or it is done (the set then ends).
    bool PresentNext();
    // Ends the set; the question on the grid stays.
    void Leave();

    bool Running() const { return set_.has_value(); }
    const uf_Tarnby::TQuestionSet* Questions() const { return set_ ? &*set_ : nullptr; }
    // 「題組完成」 is on screen, and the beat that takes it away is armed.
    bool SayingDone() const { return doneTimer_->Enabled(); }
    int Position() const { return position_; }  // 1-based, 0 without a set
    // Where the set stands, for the lesson's question history.
    SetPlace Place() const { return {set_ ? run_ : 0, position_}; }
    // A question the history brings back: `show` puts it on the grid (its
    // digit count is no leaving), and the set stands at its place: at its
    // position if it is this start's, else before the set's first question.
    void Revisit(SetPlace place, const std::function<void()>& show);
    platform::TLabel* Label() const { return mark_.Label(); }
    // Told whenever the position changes or the set ends.
    std::function<void()> onProgress;

private:
    // The position while the set runs; nothing after it.
    void ShowPosition();
    void SayDone();
    void ShowText(const QString& text);

    uf_Tarnby::TfMain& main_;
    LessonPlayer& player_;
    uf_Tarnby::TObject* sender_;
    StripMark mark_;
    platform::TTimer* doneTimer_;
    std::optional<uf_Tarnby::TQuestionSet> set_;
    int position_ = 0;
    int run_ = 0;  // counts the starts
    bool presenting_ = false;  // the set's own digit-count click is no leaving
};

}  // namespace tarnby
