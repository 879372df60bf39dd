#pragma once
// The on-screen number pad of the pupils' turn, for an interactive
// whiteboard: 1-9 and 0, 擦去 (the last digit back), 提示 and 對答案 (which
// reads 下一題 once the question is done), in a row under the grid's own row
// (the progress strip and the show-working button), clear of the logo, in
// the bottom-right heading's place (hidden while the pad shows).
// Every key is a button of at least 48 x 48 at 1024 x 768.
#include "lesson/window/uf_Tarnby.h"

#include <QChar>
#include <functional>
#include <vector>

namespace uf_Tarnby {

class PracticePad {
public:
    static constexpr double kKeySize = 52;  // a finger's width on a 1024 x 768 board, with room

    explicit PracticePad(TfMain& main);

    void SetVisible(bool visible);
    bool Visible() const;
    // Under the grid of the digit count in force.
    void Place();
    // The pad while the pupil writes (every key, 對答案), once the question is
    // done (下一題 alone), or at the run's end (儲存答案… alone).
    enum class Mode { Writing, Done, RunOver };
    void SetMode(Mode mode);
    Mode CurrentMode() const { return mode_; }
    // The keys' words read again in the interface's language.
    void RetranslateTexts();

    TButton* DigitKey(int digit) const { return digits_[std::size_t(digit)]; }
    TButton* TakeBackKey() const { return takeBack_; }
    TButton* HintKey() const { return hint_; }
    TButton* CheckKey() const { return check_; }
    std::vector<TButton*> Keys() const;

    std::function<void(QChar)> onDigit;
    std::function<void()> onTakeBack;
    std::function<void()> onHint;
    std::function<void()> onCheck;

private:
    TButton* NewKey(const QString& text, double width, double fontSize, std::function<void()> press);

    TfMain& main_;
    std::vector<TButton*> digits_;  // by value
    TButton* takeBack_;
    TButton* hint_;
    TButton* check_;
    Mode mode_ = Mode::Writing;
    bool visible_ = false;
};

}  // namespace uf_Tarnby
