#pragma once
// What may cover the whole window for a moment: a black or a white screen
// (the class looks at the teacher, not at the board), or the card that lists
// the keys. It covers the margins too, full screen or in the focus view, lies
// above every control and takes every click, so nothing under it is pressed by
// mistake.
#include "platform/platform.h"

#include <QKeySequence>
#include <vector>

namespace tarnby {

class ClassroomCover {
public:
    enum class Kind { None, Black, White, HelpCard };

    explicit ClassroomCover(platform::TForm& form);

    Kind Shown() const { return kind_; }
    void Show(Kind kind);
    void Hide() { Show(Kind::None); }

    // The help card's lines: the keys (each shown by its name on the card), a
    // click or touch that does the same, and what they do.
    struct HelpLine {
        std::vector<QKeySequence> keys;
        const char* gesture;  // null when there is none
        const char* action;
        // A line the lesson's parts say instead (action null): the operations' choice.
        QString (*actionOf)() = nullptr;
    };
    static const std::vector<HelpLine>& HelpLines();
    // The lines the card shows: the lesson's, or another mode's own (null: the lesson's).
    void SetShownLines(const std::vector<HelpLine>* lines) { shownLines_ = lines; }
    const std::vector<HelpLine>& ShownLines() const { return shownLines_ ? *shownLines_ : HelpLines(); }
    // A key as the card names it: "→", "空白鍵", "Ctrl+N".
    static QString ShownKey(QKeyCombination key);
    // A line's left-hand column: its keys' names, then its gesture.
    static QString ShownKeys(const HelpLine& line);
    // A line's right-hand column in the interface's language.
    static QString ShownAction(const HelpLine& line);

private:
    void Paint(QPainter& painter, QRectF window) const;
    void PaintHelpCard(QPainter& painter, QRectF window) const;

    platform::TForm& form_;
    Kind kind_ = Kind::None;
    const std::vector<HelpLine>* shownLines_ = nullptr;
};

}  // namespace tarnby
