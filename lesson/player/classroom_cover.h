#pragma once
// What may cover the whole window for a moment: a black or a white screen
// (the class looks at the teacher, not at the board), or the card that lists
// the keys. It covers the margins too, full screen or in the focus view, lies
// above every control and takes every click, so nothing under it is pressed by
// mistake.
#include "platform/platform.h"

#include <vector>

namespace tarnby {

class ClassroomCover {
public:
    enum class Kind { None, Black, White, HelpCard };

    explicit ClassroomCover(platform::TForm& form);

    Kind Shown() const { return kind_; }
    void Show(Kind kind);
    void Hide() { Show(Kind::None); }

    // The help card's lines: the keys, then what they do.
    struct HelpLine {
        const char* keys;
        const char* action;
    };
    static const std::vector<HelpLine>& HelpLines();

private:
    void Paint(QPainter& painter, QRectF window) const;
    void PaintHelpCard(QPainter& painter, QRectF window) const;

    platform::TForm& form_;
    Kind kind_ = Kind::None;
};

}  // namespace tarnby
