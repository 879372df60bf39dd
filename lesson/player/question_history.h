#pragma once
// The questions of a lesson, kept as presentation software keeps its slides.
//
// - Back at a question's first stop (the question written, its working not
//   begun), or Back or Home pressed again within a second of going to the
//   question's start, goes to the question before it. It comes back as the
//   class last saw it: its working finished if it was shown, else standing
//   ready at its first stop (a slide show shows the previous slide complete).
// - Next after a question's closing statement goes to the question after it
//   in the history, presented afresh from its press at the speed it was first
//   given (a slide show starts the next slide from its beginning); only past
//   the last one does Next draw a new question or go on with a set.
// - A new question while the lesson stands back in the history (a pattern
//   button, a question of one's own, Next past the end) drops the questions
//   after it. The last kLength questions are kept: a lesson's worth.
// - Step-by-step mode holds throughout: a question brought back stands at its
//   end, one presented afresh waits at its first stop as a pressed one does.
// - A running set: a question brought back takes the set's position with it
//   ("2 / 6" again), so the set goes on after it; a question from before the
//   set stands without a position, and the set starts again from its first
//   question after it.
#include "lesson_player.h"

#include <deque>
#include <functional>
#include <optional>

namespace tarnby {

// Where a question stood in a question set: which start of a set (each start
// counts anew) and its 1-based position; zeros outside a set.
struct SetPlace {
    int run = 0;
    int position = 0;
};

class QuestionHistory {
public:
    static constexpr std::size_t kLength = 20;

    // `room` is the room's time, which runs while the lesson is paused.
    QuestionHistory(LessonPlayer& player, const platform::Clock& room);
    ~QuestionHistory();
    QuestionHistory(const QuestionHistory&) = delete;
    QuestionHistory& operator=(const QuestionHistory&) = delete;

    // The teacher's Back, Home and Next, crossing to another question where
    // the rules above say so and otherwise the player's own.
    void Back();
    void Home();
    void Next();

    // The question before or after the one on the grid; false when there is none.
    bool Previous();
    bool Following();
    std::size_t Size() const { return entries_.size(); }
    // The index of the question on the grid (or last on it).
    std::size_t Current() const { return current_; }

    // Where a running set stands at a question's press, and how to put a
    // question back on the grid in its place: given by the set's owner.
    std::function<SetPlace()> placeNow;
    std::function<void(SetPlace, const std::function<void()>& show)> showInPlace;

private:
    struct Entry {
        LessonRecord record;
        SetPlace place;
    };
    void Recorded(const LessonRecord& record);
    void Show(const Entry& entry, bool asLeft);
    bool AtFirstStop() const;
    bool AtStart() const;
    bool AgainAtStart(platform::Nanoseconds room) const;

    LessonPlayer& player_;
    const platform::Clock& room_;
    std::deque<Entry> entries_;
    std::size_t current_ = 0;
    // When (room time) the last Back or Home went to the question's start.
    std::optional<platform::Nanoseconds> atStartAt_;
};

}  // namespace tarnby
