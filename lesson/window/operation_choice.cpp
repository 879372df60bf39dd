// The lesson's operation: a button for each of the list's in the header row
// (加法, 減法, 乘法), the chosen one held in, and each operation's keys ("+",
// "-", "*", from the main keys or the keypad). Each operation has its own pattern panels
// and heading; the digit count stays as it is.
#include "uf_Tarnby.h"

#include "lesson/interface/fitted_caption.h"
#include "lesson/interface/interface_text.h"
#include "lesson/operations/operation_list.h"
#include "pattern_hint.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
// The row ends short of the speed slider's "fast … slow" caption (x 895) and
// grows leftwards, towards the pupils' turn button (it ends at x 630), as the
// list grows: three choices fit.
constexpr double kChoiceRight = 886;
constexpr double kChoiceY = 62;
constexpr double kChoiceWidth = 82;
constexpr double kChoiceHeight = 40;
constexpr double kChoiceFontSize = 18;
// A pattern button's caption in words at most this size: the patterns' own.
constexpr double kPatternCaptionFontSize = TButton::kLeastShownFontSize;
}  // namespace

void TfMain::CreateOperationButtons()
{
    OperationButtons.resize(Operations().size());
    for (TOperation op : Operations()) {
        auto* button = new TButton(this);
        button->SetParent(this);
        const double x = kChoiceRight - double(Operations().size() - std::size_t(OperationIndex(op))) * kChoiceWidth;
        button->SetPosition(x, kChoiceY);
        button->SetSize(kChoiceWidth, kChoiceHeight);
        button->SetFontSize(kChoiceFontSize);
        button->SetShowHint(true);
        button->SetMarked(op == operation_);
        button->OnClick = [this, op](TObject*) { ChooseOperation(op); };
        OperationButtons[std::size_t(OperationIndex(op))] = button;
    }
    RetranslateOperationTexts();
    for (TOperation op : Operations())
        for (const char* key : op->window.keys)
            // The button's click, so whatever the program hangs on the button follows a key too.
            Keys().Add(QKeySequence(QString::fromLatin1(key)),
                       [this, op] { OperationButtons[std::size_t(OperationIndex(op))]->Click(); });
}

void TfMain::RetranslateOperationTexts()
{
    for (TOperation op : Operations()) {
        TButton* button = OperationButtons[std::size_t(OperationIndex(op))];
        button->SetText(OperationText(FactsOf(op).name));
        FitCaption(*button, kChoiceFontSize);  // "Subtraction" with room at its ends
        button->SetHint(QStringLiteral("%1 (%2)").arg(OperationText(FactsOf(op).title)).arg(QString::fromUtf8(FactsOf(op).typedSign)));
    }
    for (std::size_t i = 0; i < PatternButtons.size(); ++i) {
        TButton* button = PatternButtons[i];
        const auto [op, place] = patternPlaces_[i];
        if (place->caption) {
            button->SetText(Tr("PatternButton", place->caption));
            FitCaption(*button, kPatternCaptionFontSize);  // 「乘兩位數」 and its English in one width
        }
        button->SetHint(PatternHint(QString::fromUtf8(place->pattern), op));
    }
    Label2->SetText(OperationText(FactsOf(operation_).title));
}

void TfMain::ChooseOperation(TOperation op)
{
    if (op == operation_) return;
    ClearQuestion();  // the old question is not this lesson's
    ShowOperation(op);
}

void TfMain::ShowOperation(TOperation op)
{
    operation_ = op;
    for (TOperation other : Operations()) {
        OperationButtons[std::size_t(OperationIndex(other))]->SetMarked(other == op);
        if (other != op)
            for (TPanel* panel : OperationPanels[std::size_t(OperationIndex(other))]) panel->SetVisible(false);
    }
    PatternPanels = OperationPanels[std::size_t(OperationIndex(op))];
    Label2->SetText(OperationText(FactsOf(op).title));
    if (digitCount_ >= 0) ApplyDigitCount(digitCount_);
}

}  // namespace uf_Tarnby
