#include "practice_pad.h"

#include "lesson/interface/fitted_caption.h"
#include "lesson/interface/interface_text.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
constexpr double kGap = 6;
constexpr double kRowGap = 8;          // below the strip's row
constexpr double kClearOfCorner = 12;  // right of the logo and its caption
constexpr double kDigitFontSize = 28;
constexpr double kWordFontSize = 20;
constexpr double kTakeBackWidth = 80;
constexpr double kHintWidth = 80;
constexpr double kCheckWidth = 120;
const char* const kCheckText = QT_TRANSLATE_NOOP("PracticePad", "對答案");
const char* const kNextText = QT_TRANSLATE_NOOP("PracticePad", "下一題");
const char* const kSaveText = QT_TRANSLATE_NOOP("PracticePad", "儲存答案…");

}  // namespace

PracticePad::PracticePad(TfMain& main) : main_(main)
{
    digits_.resize(10);
    // As a phone's pad and a calculator's top row read: 1 first, 0 last.
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        const QChar c = QChar(u'0' + d);
        digits_[std::size_t(d)] = NewKey(QString(c), kKeySize, kDigitFontSize, [this, c] {
            if (onDigit) onDigit(c);
        });
    }
    takeBack_ = NewKey(Tr("PracticePad", "擦去"), kTakeBackWidth, kWordFontSize, [this] {
        if (onTakeBack) onTakeBack();
    });
    hint_ = NewKey(Tr("PracticePad", "提示"), kHintWidth, kWordFontSize, [this] {
        if (onHint) onHint();
    });
    check_ = NewKey(Tr("PracticePad", kCheckText), kCheckWidth, kWordFontSize, [this] {
        if (onCheck) onCheck();
    });
    for (TButton* word : {takeBack_, hint_}) FitCaption(*word, kWordFontSize);
    SetVisible(false);
}

void PracticePad::RetranslateTexts()
{
    takeBack_->SetText(Tr("PracticePad", "擦去"));
    hint_->SetText(Tr("PracticePad", "提示"));
    for (TButton* word : {takeBack_, hint_}) FitCaption(*word, kWordFontSize);
    SetMode(mode_);
}

TButton* PracticePad::NewKey(const QString& text, double width, double fontSize, std::function<void()> press)
{
    auto* key = new TButton(&main_);
    key->SetParent(&main_);
    key->SetSize(width, kKeySize);
    key->SetText(text);
    key->SetFontSize(fontSize);
    key->OnClick = [press = std::move(press)](TObject*) { press(); };
    return key;
}

std::vector<TButton*> PracticePad::Keys() const
{
    std::vector<TButton*> keys;
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) keys.push_back(digits_[std::size_t(d)]);
    keys.insert(keys.end(), {takeBack_, hint_, check_});
    return keys;
}

void PracticePad::SetVisible(bool visible)
{
    visible_ = visible;
    // The pad stands where the bottom-right heading stands at 1024 x 768 (the
    // heading's words are the title's and the digit count's): the heading
    // gives way while the pupils write, the focus view's margin included.
    main_.txtDescription->SetVisible(!visible);
    SetMode(mode_);
    if (visible) Place();
}

bool PracticePad::Visible() const { return visible_; }

void PracticePad::SetMode(Mode mode)
{
    mode_ = mode;
    const bool writing = visible_ && mode == Mode::Writing;
    for (TButton* key : Keys()) key->SetVisible(writing);
    check_->SetVisible(visible_);
    check_->SetText(Tr("PracticePad", mode == Mode::Writing ? kCheckText : mode == Mode::Done ? kNextText : kSaveText));
    FitCaption(*check_, kWordFontSize);  // 「儲存答案…」, "Save answers…"
}

void PracticePad::Place()
{
    const TControl& button = *main_.btnShowCalculation;
    const double top = button.Y() + button.Height() + kRowGap;
    // Starts one gap short because the loop adds a gap for each key. Ten keys of 52 with 80, 80
    // and 120 make 800, and twelve gaps of 6 bring it to 872; in a client width of 1024 the row
    // starts at 76.
    double width = -kGap;
    for (TButton* key : Keys()) width += key->Width() + kGap;
    double left = (main_.ClientWidth() - width) / 2;
    // A corner control matters only where its height overlaps the row's. If one ends at x = 90, a
    // row that would start at 76 starts at 102 instead.
    for (const TControl* corner : {static_cast<const TControl*>(main_.logoMIRO), static_cast<const TControl*>(main_.txtMIRO)})
        // Hidden in the focus view, the corner is kept clear all the same: the pad stays put.
        if (corner->Y() < top + kKeySize && corner->Y() + corner->Height() > top)
            left = std::max(left, corner->X() + corner->Width() + kClearOfCorner);
    for (TButton* key : Keys()) {
        key->SetPosition(left, top);
        left += key->Width() + kGap;
    }
}

}  // namespace uf_Tarnby
