#pragma once
// Marking in the lesson window: Ctrl+M or the set window's 「批改…」 opens
// the marking window; a question shown from it is presented on the grid and
// played through its walkthrough to the end of the column where the pupil's
// working went astray, where it waits with a short note under that column.
// The note goes as soon as the lesson moves on.
#include "marking_dialog.h"
#include "lesson/window/uf_Tarnby.h"

#include <memory>

namespace tarnby {

class LessonPlayer;

class Marking {
public:
    // places: where the marking window's file dialogs start, and remember.
    Marking(uf_Tarnby::TfMain& main, LessonPlayer& player, uf_Tarnby::RandomEngine& random,
            platform::FilePlaces places = platform::FilePlaces());
    ~Marking();
    Marking(const Marking&) = delete;
    Marking& operator=(const Marking&) = delete;

    MarkingDialog& Dialog();  // made on first use, kept for the next
    void Open();
    // Opens it on a set's questions.
    void OpenWith(const uf_Tarnby::TQuestionSet& set);
    // The note follows the lesson: shown only while the lesson waits where the
    // marked question was taken.
    void Update();
    platform::TLabel* Note() const { return note_; }
    bool NoteShown() const { return note_->Visible(); }

    // Presents the question and plays it to where the pupil went astray.
    void Show(const uf_Tarnby::TQuestion& question, const std::optional<uf_Tarnby::TDeparture>& astray);

private:
    void PlaceNote(const uf_Tarnby::TQuestion& question, int column);

    uf_Tarnby::TfMain& main_;
    LessonPlayer& player_;
    uf_Tarnby::RandomEngine& random_;
    platform::FilePlaces places_;
    std::unique_ptr<MarkingDialog> dialog_;
    platform::TLabel* note_;
    // The question shown and where its note belongs, while it is to be shown.
    std::optional<uf_Tarnby::TQuestion> shown_;
    int noteColumn_ = 0;
};

}  // namespace tarnby
