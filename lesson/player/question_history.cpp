/*
 * Keeps the recorded questions in a deque with an index to the one on the grid. The player's
 * onRecorded fills it; Back, Home and Next then either move the index and restore the stored
 * record or pass the press on to the player.
 */
#include "question_history.h"

namespace tarnby {

using platform::Nanoseconds;

QuestionHistory::QuestionHistory(LessonPlayer& player, const platform::Clock& room) : player_(player), room_(room)
{
    player_.onRecorded = [this](const LessonRecord& record) { Recorded(record); };
}

// The callback holds this object's address, so it must go before the object does.
QuestionHistory::~QuestionHistory() { player_.onRecorded = {}; }

// A press recorded: a new question, or the working of the one on the grid.
void QuestionHistory::Recorded(const LessonRecord& record)
{
    // A record with its working replaces the current entry's record and leaves its place in the
    // set alone.
    if (record.workingAt && !entries_.empty()) {
        entries_[current_].record = record;
        return;
    }
    // With five entries and the index at 1, entries 2 to 4 go and the new question becomes index
    // 2.
    if (!entries_.empty()) entries_.erase(entries_.begin() + std::ptrdiff_t(current_) + 1, entries_.end());
    entries_.push_back({record, placeNow ? placeNow() : SetPlace{}});
    if (entries_.size() > kLength) entries_.pop_front();
    current_ = entries_.size() - 1;
}

bool QuestionHistory::AtFirstStop() const
{
    const auto& record = player_.Record();
    if (!record) return false;
    const Nanoseconds now = player_.Position();
    return now >= player_.Stops().front() && (!record->workingAt || now <= *record->workingAt);
}

// Back and Home only ever go to the start of a part; the first part alone
// starts before the first stop.
bool QuestionHistory::AtStart() const { return player_.HasQuestion() && player_.Position() < player_.Stops().front(); }

bool QuestionHistory::AgainAtStart(Nanoseconds room) const
{
    return atStartAt_ && room - *atStartAt_ < LessonPlayer::kBackAgainWindow;
}

void QuestionHistory::Back()
{
    const Nanoseconds room = room_.Elapsed();
    const bool again = AgainAtStart(room);
    // Cleared at every press after it is read, so only the press just before can count as the
    // first of a pair.
    atStartAt_.reset();
    if (player_.HasQuestion() && (again || AtFirstStop()) && Previous()) return;
    player_.Back();
    if (AtStart()) atStartAt_ = room;
}

void QuestionHistory::Home()
{
    const Nanoseconds room = room_.Elapsed();
    const bool again = AgainAtStart(room);
    atStartAt_.reset();
    if (player_.HasQuestion() && again && Previous()) return;
    player_.Home();
    if (AtStart()) atStartAt_ = room;
}

void QuestionHistory::Next()
{
    const auto& record = player_.Record();
    // Without a working the lesson is not over for this test, even at the end of its presentation.
    const bool over = record && record->workingAt && player_.Position() >= player_.Length();
    if (over && Following()) return;
    player_.Next();
}

bool QuestionHistory::Previous()
{
    if (entries_.empty() || current_ == 0) return false;
    --current_;
    Show(entries_[current_], true);
    return true;
}

bool QuestionHistory::Following()
{
    if (current_ + 1 >= entries_.size()) return false;
    ++current_;
    Show(entries_[current_], false);
    return true;
}

void QuestionHistory::Show(const Entry& entry, bool asLeft)
{
    LessonRecord record = entry.record;
    if (!asLeft) {  // from its press: the working waits for the teacher again
        record.workingAt.reset();
        record.columnEnds.clear();
        record.closingEnd = 0;
    }
    const Nanoseconds at = asLeft ? LengthOf(record) : 0;
    // Holds record and at by reference, so showInPlace must call it before returning and not keep
    // it.
    const auto show = [&] { player_.Restore(record, at); };
    if (showInPlace)
        showInPlace(entry.place, show);
    else
        show();
}

}  // namespace tarnby
