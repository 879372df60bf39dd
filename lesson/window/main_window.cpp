// The main window: its layout, first activation, the digit-count options, the
// hover glow, the exercise-book grid and the link to the classroom's page.
#include "lesson/interface/fitted_caption.h"
#include "lesson/operations/operation_list.h"
#include "lesson/interface/interface_text.h"
#include "pattern_buttons.h"
#include "pattern_hint.h"
#include "uf_Tarnby.h"

#include <cmath>

namespace uf_Tarnby {

using uf_AnimationEffect::BoxSize;

// One row per digit count: caption, cell size in pixels, then columns and rows of cells. Bigger
// numbers get smaller cells and more columns, so that the grid stays inside the 1024 px window: 12
// cells of 72 make 864, 21 cells of 48 make 1008. The order is fixed: an index here also selects
// the option label, the click handler, the pattern panel and the operation's description.
const std::array<TDigitCountOption, kDigitCounts> DigitCountOptions{{
    {QT_TRANSLATE_NOOP("MainWindow", "一位數"), 72, 12, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "二位數"), 68, 14, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "三位數"), 64, 15, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "四位數"), 54, 18, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "五位數"), 48, 21, 7},
}};

namespace {
constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 768;
constexpr double kPatternPanelY = 105;
constexpr double kPatternPanelLoadX = 15;
constexpr double kPatternPanelShownX = 5;
// The tallest grid, three digits with 6 rows of 64, ends at 245 + 385 = 630. The show-working
// button below it then ends at 676, still inside the 768 px height. A larger cell or another row
// has to keep that sum in bounds.
constexpr double kGridY = 245;
constexpr double kCornerMargin = 5;
constexpr double kOptionFontSize = 24;  // the digit counts' captions
constexpr double kRedMarginColumn = 2;  // the grid line at 2 cells is the margin
// These constants hold the source strings, only marked for translation. The lookup happens in
// MainText at the moment of use, which is what lets RetranslateTexts put the same constants into
// another language.
const char* const kHomePageHint = QT_TRANSLATE_NOOP("MainWindow", "按此進入晨光教室");
const char* const kClassroomName = QT_TRANSLATE_NOOP("MainWindow", "晨光教室");
const char* const kShowWorking = QT_TRANSLATE_NOOP("MainWindow", "展示計算過程");
const char* const kSpeed = QT_TRANSLATE_NOOP("MainWindow", "速度");
QString MainText(const char* text) { return Tr("MainWindow", text); }

// For text that must not go through translation, such as font family names and the digit patterns.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The form is both owner and parent. Family, size and colour are left out of the styled settings,
// so the values set here win over the style's.
TLabel* NewLabel(TfMain* form, double x, double y, double w, double h, const QString& text, const char* family,
                 double size, TAlphaColor color)
{
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetPosition(x, y);
    label->SetSize(w, h);
    // The label's own font settings; only the style keeps the font style.
    label->SetStyledSettings(ssStyle);
    label->SetFontFamily(U(family));
    label->SetFontSize(size);
    label->SetFontColor(color);
    // The text last: it is measured once, in the face and size it is drawn in
    // (no face is loaded for a size nothing draws).
    label->SetText(text);
    return label;
}

// A caption in the style's font and its own colour, drawn on one line.
TLabel* NewCaption(TfMain* form, double x, double y, const QString& text, TAlphaColor color)
{
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetPosition(x, y);
    // Colour is the one setting missing from this list, so the colour passed in holds while
    // family, size and font style come from the style.
    label->SetStyledSettings(ssFamily | ssSize | ssStyle);
    label->SetFontColor(color);
    label->SetWordWrap(false);
    label->SetText(text);  // last, so it is measured once
    return label;
}

TLine* NewBorder(TfMain* form, double x, double y, double w, double h)
{
    auto* line = new TLine(form);
    line->SetParent(form);
    line->SetPosition(x, y);
    line->SetSize(w, h);
    line->SetStrokeColor(TAlphaColors::Blue);
    // A border must not take mouse events meant for what it frames.
    line->SetHitTest(false);
    return line;
}
}  // namespace

// The random engine is held by reference and must outlive the window. The title and the visible
// panels depend on operation_, so it needs its value before CreateControls runs. Placing in the
// corners and the first grid layout wait for FormActivate.
TfMain::TfMain(TComponent* owner, RandomEngine& random, TLessonSettings settings)
    : TForm(owner), random_(random), settings_(std::move(settings))
{
    SetClientSize(kClientWidth, kClientHeight);
    SetCaption(MainText(kClassroomName));
    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnDoubleClickAt = [this](QPointF at) { GridDoubleClicked(at); };
    CreateControls();
    BindWindowKeys();
}

// Builds the controls once. Several have no final place or size yet: the grid, its button, the
// description and the logo are placed by FormActivate and ApplyDigitCount.
void TfMain::CreateControls()
{
    Rectangle1 = new TRectangle(this);
    Rectangle1->SetParent(this);
    Rectangle1->SetSize(kClientWidth, kClientHeight);
    Rectangle1->SetFillColor(TAlphaColors::White);
    Rectangle1->SetStrokeColor(TAlphaColors::White);
    Rectangle1->SetHitTest(false);

    Line1 = NewBorder(this, 0, 1, 1, 766);
    Line2 = NewBorder(this, 0, 767, 1024, 1);
    Line3 = NewBorder(this, 1023, 1, 1, 766);
    Line4 = NewBorder(this, 0, 0, 1024, 1);

    Label2 = NewLabel(this, 17, 1, 568, 48, OperationText(FactsOf(operation_).title), FontNames::KaiLatin, 36,
                      TAlphaColors::Aqua);

    // Entry i belongs to DigitCountOptions[i]; a new digit count needs its handler at the same
    // position.
    const std::array<TNotifyEvent, kDigitCounts> clicks{
        [this](TObject* s) { P1click(s); }, [this](TObject* s) { P2click(s); },
        [this](TObject* s) { P3click(s); }, [this](TObject* s) { P4click(s); },
        [this](TObject* s) { P5click(s); }};
    for (int i = 0; i < kDigitCounts; ++i) {
        // Options start every 100 px and are 80 wide, so they stand at x = 15, 115, up to 415 with
        // 20 px between them.
        TLabel* option = NewLabel(this, 15 + 100 * i, 60, 80, 44, MainText(DigitCountOptions[i].caption),
                                  FontNames::KaiLatin, kOptionFontSize, TAlphaColors::Navy);
        FitCaption(*option, kOptionFontSize);
        // A label has to accept mouse hits before its click and hover handlers can run.
        option->SetHitTest(true);
        option->OnClick = clicks[i];
        option->OnMouseEnter = [this](TObject* s) { OptionMouseEnter(s); };
        option->OnMouseLeave = [this](TObject* s) { OptionMouseLeave(s); };
        OptionLabels[i] = option;
    }
    // One glow effect serves all five options; OptionMouseEnter moves it to the label under the
    // pointer.
    NumberingGlowEffect = new TGlowEffect(this);
    NumberingGlowEffect->SetParent(btnNumbering1);
    NumberingGlowEffect->SetGlowColor(TAlphaColors::Gold);
    NumberingGlowEffect->SetSoftness(0.4);
    NumberingGlowEffect->SetOpacity(0.9);
    NumberingGlowEffect->SetEnabled(false);

    // Stacked as the window was designed: four, five, three, two, one digits;
    // the other operations' panels above them, hidden until chosen.
    OperationPanels.resize(Operations().size());
    for (TOperation op : Operations()) {
        // This order affects creation alone. Each panel is stored under its digit-count index, so
        // lookups by index do not depend on it.
        for (int index : {3, 4, 2, 1, 0}) {
            auto* panel = new TPanel(this);
            panel->SetParent(this);
            panel->SetPosition(kPatternPanelLoadX, kPatternPanelY);
            panel->SetSize(PatternPanelLoadSizes[index].width, PatternPanelLoadSizes[index].height);
            panel->SetHitTest(false);
            if (op != operation_) panel->SetVisible(false);
            OperationPanels[std::size_t(OperationIndex(op))][index] = panel;
        }
    }
    // ApplyDigitCount shows and hides only the panels in PatternPanels, so this set must always be
    // the one of the chosen operation.
    PatternPanels = OperationPanels[std::size_t(OperationIndex(operation_))];
    // Needs the panels made above, since each button takes one of them as its parent.
    CreatePatternButtons();
    CreateOperationButtons();

    paneCAL_Left = new TPanel(this);
    paneCAL_Left->SetParent(this);
    paneCAL_Left->SetHitTest(false);
    // The grid lines are drawn afresh at each paint from the current cell size, so a change of
    // BoxSize needs a repaint and nothing else.
    paneCAL_Left->OnPaint = [this](TObject* s, TCanvas& c, const QRectF& r) { DrawBlanket(s, c, r); };

    btnShowCalculation = new TButton(this);
    btnShowCalculation->SetParent(this);
    btnShowCalculation->SetSize(225, 41);
    btnShowCalculation->SetText(MainText(kShowWorking));
    btnShowCalculation->SetFontSize(20);
    btnShowCalculation->OnClick = [this](TObject* s) { ShowCalculation(s); };
    btnShowCalculation->SetVisible(false);  // until the first question's reveal: nothing to show before

    txtDescription = NewLabel(this, 0, 0, 473, 48, QString(), FontNames::KaiLatin, 36, TAlphaColors::Aqua);
    txtDescription->SetHorzAlign(TTextAlign::Trailing);

    logoMIRO = new TImageControl(this);
    logoMIRO->SetParent(this);
    logoMIRO->SetSize(89, 121);
    logoMIRO->SetImage(settings_.logo);
    logoMIRO->SetHint(MainText(kHomePageHint));
    logoMIRO->SetShowHint(true);
    logoMIRO->OnClick = [this](TObject* s) { GotoMIROweb(s); };

    txtMIRO = NewLabel(this, 0, 0, 281, 25, MainText(kClassroomName), FontNames::MingLiU, 16, TAlphaColors::Blue);
    txtMIRO->SetHitTest(true);
    txtMIRO->SetHint(MainText(kHomePageHint));
    txtMIRO->SetShowHint(true);
    txtMIRO->OnClick = [this](TObject* s) { GotoMIROweb(s); };

    Label3 = NewCaption(this, 895, 14, QStringLiteral("performance"), TAlphaColors::Steelblue);
    Label3->SetHorzAlign(TTextAlign::Center);

    tbTime_Scale = new TTrackBar(this);
    tbTime_Scale->SetParent(this);
    tbTime_Scale->SetPosition(904, 32);
    // The fast end is the minimum, which matches the caption under the bar with "fast" on the
    // left.
    tbTime_Scale->SetMin(SpeedRange.fastest);
    tbTime_Scale->SetMax(SpeedRange.slowest);
    tbTime_Scale->SetValue(SpeedRange.initial);
    tbTime_Scale->SetAccessibleName(MainText(kSpeed));  // its captions are the two words at its ends

    Label1 = NewCaption(this, 895, 48, QStringLiteral("fast                       slow"), TAlphaColors::Steelblue);

    timShowCalculation = new TTimer(this);
    // Created stopped; ClearQuestion stops it again when a question is dropped.
    timShowCalculation->SetEnabled(false);
    timShowCalculation->SetInterval(6800);
    timShowCalculation->SetOnTimer([this](TObject* s) { timShowCalculationTimer(s); });
}

// Sets the texts again on the existing controls, so the question, the layout and the running
// animation stay as they are. Texts that never went through translation, such as "performance",
// are not touched.
void TfMain::RetranslateTexts()
{
    SetCaption(MainText(kClassroomName));
    for (int i = 0; i < kDigitCounts; ++i) {
        OptionLabels[i]->SetText(MainText(DigitCountOptions[i].caption));
        FitCaption(*OptionLabels[i], kOptionFontSize);  // "2 digits" no wider than its place
    }
    btnShowCalculation->SetText(MainText(kShowWorking));
    // A negative digitCount_ means that no digit count has been applied yet, so the description
    // stays empty.
    if (digitCount_ >= 0) txtDescription->SetText(Description());
    logoMIRO->SetHint(MainText(kHomePageHint));
    txtMIRO->SetText(MainText(kClassroomName));
    txtMIRO->SetHint(MainText(kHomePageHint));
    tbTime_Scale->SetAccessibleName(MainText(kSpeed));
    RetranslateOperationTexts();
}

// The chosen operation's description for the current digit count. A negative count is raised to 0,
// so the index cannot wrap to a huge unsigned value.
QString TfMain::Description() const
{
    const std::size_t index = std::size_t(std::max(digitCount_, 0));
    return MainText(operation_->window.descriptions[index]);
}

// Makes the buttons of all operations at once, each on its operation's panel. PatternButtons and
// patternPlaces_ grow together, and PatternOf relies on equal positions in both. The stored
// address points into the operation's own table, which must therefore stay in place as long as the
// window lives.
void TfMain::CreatePatternButtons()
{
    for (TOperation op : Operations()) {
        for (const TPatternButtonPlace& place : op->patterns.buttons) {
            auto* button = new TButton(this);
            button->SetParent(OperationPanels[std::size_t(OperationIndex(op))][place.panel]);
            button->SetPosition(place.x, place.y);
            button->SetSize(place.width, place.height);
            button->SetText(U(place.pattern));  // a caption in words is the interface's language's
            button->SetTag(10101010);
            button->SetShowHint(true);
            button->OnClick = [this](TObject* s) { GenerateNumberAndDisplayFormula(s); };
            PatternButtons.push_back(button);
            patternPlaces_.push_back({op, &place});
        }
    }
}

// Finds the button's position and reads the pattern from its table entry, not from the caption,
// which may be words in the interface's language. A button not in the list gives an empty string.
QString TfMain::PatternOf(const TButton* button) const
{
    const auto at = std::find(PatternButtons.begin(), PatternButtons.end(), button);
    return at == PatternButtons.end() ? QString() : U(patternPlaces_[std::size_t(at - PatternButtons.begin())].place->pattern);
}

void TfMain::FormActivate(TObject*)
{
    // A window can be activated many times, and the tag lets the set-up run only at the first.
    // Without it, each return to the window would record the notice again and go back to one
    // digit.
    if (Tag() != 0) return;
    SetTag(1);
    for (const auto& panels : OperationPanels)
        for (TPanel* panel : panels) panel->SetPosition(kPatternPanelLoadX, kPatternPanelY);
    // With a client area of 1024 by 768 the logo stands at (5, 642), its caption at (99, 738) and
    // the description at (546, 715).
    logoMIRO->SetPosition(kCornerMargin, ClientHeight() - logoMIRO->Height() - kCornerMargin);
    txtMIRO->SetPosition(logoMIRO->X() + logoMIRO->Width() + kCornerMargin,
                         ClientHeight() - txtMIRO->Height() - kCornerMargin);
    txtDescription->SetPosition(ClientWidth() - txtDescription->Width() - kCornerMargin,
                                ClientHeight() - txtDescription->Height() - kCornerMargin);
    // The opening notice. No question has set the time scale yet (it is 0), so
    // the notice shows at once at its full size.
    fAnimation->Create_Label_Animation(
        paneCAL_Left, 0, 0, 0.1, 3.0,
        Tr("MainWindow", "此程式僅供香港小學數學科老師\r作示範之用，\r\r不可作商業用途。"), U(FontNames::Kai), 60,
        TAlphaColors::Blue, ClientWidth() - 150, 350, TTextAlign::Center, TTextAlign::Center);
    fAnimation->Start();
    // ChooseDigitCount would not do here: with digitCount_ not yet 0 it would call ClearQuestion
    // and wipe the notice just recorded.
    ApplyDigitCount(0);  // laid out, the notice kept
}

// Choosing the current digit count again keeps the question and its animation, and merely repeats
// the layout.
void TfMain::ChooseDigitCount(int index)
{
    // The old question does not fit the new grid.
    if (index != digitCount_) ClearQuestion();
    ApplyDigitCount(index);
}

// The timer is stopped before the timeline is cleared, so that no later tick acts on the dropped
// question.
void TfMain::ClearQuestion()
{
    btnShowCalculation->SetVisible(false);
    timShowCalculation->SetEnabled(false);
    if (fAnimation) ResetAndClear(this);
}

// Lays out the window for one digit count without touching the question. The index must be 0 to 4;
// it is not checked. digitCount_ is set first because Description reads it, and the grid is sized
// before the button, which is placed from the grid's edges.
void TfMain::ApplyDigitCount(int index)
{
    digitCount_ = index;
    const TDigitCountOption& row = DigitCountOptions[index];
    digitCountIndex_ = index;
    txtDescription->SetText(Description());
    // These sizes are shared with the drawing of the grid and the recorded walkthroughs. A cell of
    // 72 gives digits of size 54 and an offset of 18. What was recorded with the old values does
    // not follow, which is why ChooseDigitCount clears first.
    BoxSize = row.boxSize;
    nfSize = BoxSize * 3.0 / 4.0;
    ddDelta = BoxSize / 4.0;
    // The extra pixel leaves room for the closing line: 12 cells of 72 put the last line at x =
    // 864, inside a width of 865.
    paneCAL_Left->SetSize(BoxSize * row.columns + 1, BoxSize * row.rows + 1);
    paneCAL_Left->SetPosition((ClientWidth() - paneCAL_Left->Width()) / 2, kGridY);
    for (int i = 0; i < kDigitCounts; ++i) {
        TPanel* panel = PatternPanels[i];
        if (i == index) {
            // The shown panel spans the window with 5 px left free on either side.
            panel->SetX(kPatternPanelShownX);
            panel->SetWidth(ClientWidth() - 10);
        }
        panel->SetVisible(i == index);
    }
    btnShowCalculation->SetY(paneCAL_Left->Y() + paneCAL_Left->Height() + 5);
    // Aligns the button's right edge with the grid's. For one digit the grid runs from 79.5 to
    // 944.5, so the button starts at 719.5, and at y = 245 + 361 + 5 = 611.
    btnShowCalculation->SetX(paneCAL_Left->X() + paneCAL_Left->Width() - btnShowCalculation->Width());
    paneCAL_Left->Repaint();  // the grid follows the new cell size
    if (FocusView()) Refit();  // the focus view follows the grid
}

void TfMain::P1click(TObject*) { ChooseDigitCount(0); }
void TfMain::P2click(TObject*) { ChooseDigitCount(1); }
void TfMain::P3click(TObject*) { ChooseDigitCount(2); }
void TfMain::P4click(TObject*) { ChooseDigitCount(3); }
void TfMain::P5click(TObject*) { ChooseDigitCount(4); }

void TfMain::OptionMouseEnter(TObject* Sender)
{
    auto* option = dynamic_cast<TLabel*>(Sender);
    if (!option) return;
    NumberingGlowEffect->SetParent(option);
    NumberingGlowEffect->SetEnabled(true);
}

// Only switches the glow off; it stays attached to the last option until the pointer enters
// another.
void TfMain::OptionMouseLeave(TObject*) { NumberingGlowEffect->SetEnabled(false); }

void TfMain::DrawBlanket(TObject* Sender, TCanvas& Canvas, const QRectF&)
{
    auto* panel = dynamic_cast<TControl*>(Sender);
    // Before the first layout the cell size may be 0, and the divisions below would fail.
    if (!panel || BoxSize <= 0) return;
    const int s = BoxSize;
    // Recovers the cell count from the panel's size: 865 / 72 gives 12, the extra pixel being
    // dropped. The loops include the end value, so 12 columns get 13 lines.
    const int w = int(std::lround(panel->Width())) / s;
    const int h = int(std::lround(panel->Height())) / s;
    for (int i = 0; i <= w; ++i) {
        const bool margin = i == kRedMarginColumn;
        Canvas.Stroke.Color = margin ? TAlphaColors::Red : TAlphaColors::Skyblue;
        Canvas.Stroke.Thickness = margin ? 0.6 : 0.4;
        Canvas.DrawLine({double(i * s), 0}, {double(i * s), panel->Height()}, 1.0);
    }
    // Sets the pen again so that the horizontal lines do not depend on which vertical line was
    // drawn last.
    Canvas.Stroke.Color = TAlphaColors::Skyblue;
    Canvas.Stroke.Thickness = 0.4;
    for (int j = 0; j <= h; ++j) Canvas.DrawLine({0, double(j * s)}, {panel->Width(), double(j * s)}, 1.0);
}

// Shared click handler of the logo and the classroom's name beside it.
void TfMain::GotoMIROweb(TObject*)
{
    // A fixed setting, never built from input; only http and https are opened.
    const QString MIROlink = settings_.homePage;
    OpenWebPage(runtime(), QUrl(MIROlink));
}

}  // namespace uf_Tarnby
