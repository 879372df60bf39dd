#include "chosen_marks.h"

namespace tarnby {

namespace {
constexpr double kLineThickness = 3;
constexpr double kLineGap = 1;  // between the caption's foot and the line
}  // namespace

ChosenMarks::ChosenMarks(uf_Tarnby::TfMain& main, const LessonPlayer& player)
    : main_(main), player_(player), digitMark_(new platform::TRectangle(&main))
{
    digitMark_->SetParent(&main);
    digitMark_->SetFillColor(platform::TAlphaColors::Steelblue);
    digitMark_->SetStrokeColor(platform::TAlphaColors::Steelblue);
    digitMark_->SetHitTest(false);
    Update();
}

platform::TButton* ChosenMarks::PressedPattern() const
{
    const auto& record = player_.Record();
    // A pattern button's question, still on the grid of the count it was drawn for.
    if (!record || record->pattern.isEmpty() || record->digitIndex != main_.DigitCountIndex()) return nullptr;
    for (platform::TButton* b : main_.PatternButtons)
        if (main_.PatternOf(b) == record->pattern && b->Parent() == main_.PatternPanels[std::size_t(record->digitIndex)])
            return b;
    return nullptr;
}

platform::TButton* ChosenMarks::MarkedPattern() const
{
    for (platform::TButton* b : main_.PatternButtons)
        if (b->Marked()) return b;
    return nullptr;
}

void ChosenMarks::Update()
{
    // Under the caption's text, as wide as it, not under its whole box.
    const platform::TLabel& option = *main_.OptionLabels[std::size_t(main_.DigitCountIndex())];
    const QRectF text = option.TextRect();
    digitMark_->SetPosition(option.X() + text.left(), option.Y() + text.bottom() + kLineGap);
    digitMark_->SetSize(text.width(), kLineThickness);

    platform::TButton* pressed = PressedPattern();
    for (platform::TButton* b : main_.PatternButtons) b->SetMarked(b == pressed);
}

}  // namespace tarnby
