#pragma once
// What may cover the whole window for a moment: a black or a white screen
// (the class looks at the teacher, not at the board), or the card that lists
// the keys. It lies above every control and takes every mouse click while
// shown, so nothing under it is pressed by mistake.
#include "platform/platform.h"

namespace tarnby {

class ClassroomCover final : public platform::TControl {
public:
    enum class Kind { None, Black, White, HelpCard };

    explicit ClassroomCover(platform::TForm& form);

    Kind Shown() const { return kind_; }
    void Show(Kind kind);
    void Hide() { Show(Kind::None); }

    void Paint(QPainter& painter) override;
    void ClickAt(QPointF) override {}

    // The help card's lines: the keys, then what they do.
    struct HelpLine {
        const char* keys;
        const char* action;
    };
    static const std::vector<HelpLine>& HelpLines();

private:
    void PaintHelpCard(QPainter& painter) const;

    platform::TForm& form_;
    Kind kind_ = Kind::None;
};

}  // namespace tarnby
