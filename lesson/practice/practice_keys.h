#pragma once
// The keys of the pupils' turn, taken before the lesson's key table while a
// practice runs: digits (main keys, keypad, and full-width digits from a
// Chinese input method) write the answer, Backspace takes the last digit
// back, Return or Enter checks (and goes on once the question is done), C
// writes a carry mark over the column the next digit goes in, H asks for a
// hint, PageDown and → go to the next question. Keys that would move the
// lesson from under the pupil (Back, Home, Space, the digit counts) do
// nothing; every other key (P, B, W, F1, F11 ...) keeps the lesson's meaning.
#include "lesson/column_method/operation.h"
#include "lesson/player/classroom_cover.h"

#include <QChar>
#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;

namespace tarnby {

class PracticeKeys final : public QObject {
public:
    struct Actions {
        std::function<void(QChar)> type;
        // escape: Esc, out of the focus view first, then out of practice.
        std::function<void()> takeBack, check, carry, hint, next, escape;
        // While true every key goes on to the lesson's table (a cover is shown).
        std::function<bool()> passAll;
    };
    // Takes the keys of the form's window (and the widgets in it) from now
    // until freed; a form not yet shown has no window and no keys.
    PracticeKeys(platform::TForm& form, Actions actions);
    ~PracticeKeys() override;

    // The help card's lines in practice: these keys, then the lesson's that
    // keep their meaning. A difference has no carry places: no line for them.
    static const std::vector<ClassroomCover::HelpLine>& HelpLines(
        uf_Tarnby::TOperation op = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key is the pupils' turn's; runs it when `run`.
    bool Take(const QKeyEvent& key, bool run);

    platform::TForm& form_;
    Actions actions_;
    bool hadInputMethod_ = false;
};

}  // namespace tarnby
