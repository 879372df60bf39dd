#pragma once
// The lesson's main window: digit-count options, the operations and their
// pattern buttons, the exercise-book grid, the question and its column walkthrough.
// The lesson never draws or animates anything itself: it computes positions,
// texts and times and records jobs on the timeline (TfAnimation).
#include "lesson/column_method/operation.h"
#include "lesson/window/speed_range.h"
#include "timeline/uf_AnimationEffect.h"

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace uf_Tarnby {

using namespace platform;
using uf_AnimationEffect::TfAnimation;

using TNbrArray = std::vector<int>;
using RandomEngine = std::mt19937;

// What a build or a test may choose about the lesson.
struct TLessonSettings {
    QString homePage;   // the classroom's home page, http or https
    QImage logo;        // the classroom's picture
};

// One row of the digit-count table.
struct TDigitCountOption {
    const char* caption;      // "一位數" ... (each operation describes it: 「一位數加法」)
    int boxSize;
    int columns, rows;
};
inline constexpr int kDigitCounts = 5;
extern const std::array<TDigitCountOption, kDigitCounts> DigitCountOptions;

// Where the walkthrough's parts end on its schedule (unscaled seconds from the
// show-working press), noted as it records them: a list beside the job table,
// so the jobs, their numbers and their times stay as they are.
struct TWalkthroughPhases {
    std::vector<double> columnEnds;  // the units column first
    std::vector<int> columnLastJobs; // the job table's last job of each column
    std::vector<std::vector<int>> columnWorking;  // each column's working (the jobs that fade it)
    double closingEnd = 0;           // the last thing of the closing statement done
};

class TfMain : public TForm {
public:
    TfMain(TComponent* owner, RandomEngine& random, TLessonSettings settings);

    // The timeline form is made after this window; the program hands it over.
    void AttachTimeline(TfAnimation& timeline) { fAnimation = &timeline; }

    // Window and options (main_window.cpp).
    void FormActivate(TObject* Sender);
    void P1click(TObject* Sender);
    void P2click(TObject* Sender);
    void P3click(TObject* Sender);
    void P4click(TObject* Sender);
    void P5click(TObject* Sender);
    void OptionMouseEnter(TObject* Sender);
    void OptionMouseLeave(TObject* Sender);
    void DrawBlanket(TObject* Sender, TCanvas& Canvas, const QRectF& ARect);
    void GotoMIROweb(TObject* Sender);
    // The window's own texts read again in the interface's language.
    void RetranslateTexts();

    // The classroom's screen (classroom_view.cpp): full screen, and the focus
    // view, the grid alone filling the window. Esc steps back: out of the
    // focus view first, then out of full screen.
    void ToggleFullScreen();
    void ToggleFocusView();
    void StepBackFromView();
    bool FocusView() const;
    // A double-click on the grid (form coordinates) enters or leaves the focus view.
    void GridDoubleClicked(QPointF at);
    // Controls the focus view shows besides the grid and the row under it (the
    // pupils' number pad while they practise); applied at once in the focus view.
    void SetFocusViewAlso(std::vector<TControl*> controls);

    // The lesson's operation (operation_choice.cpp), one of the list's, each
    // with its own pattern panels. Choosing the other one clears the grid and the
    // timeline as a new digit count does.
    TOperation Operation() const { return operation_; }
    void ChooseOperation(TOperation op);

    // A pair for the pattern drawn by the lesson's operation's part, {-1, -1}
    // when it is no pattern.
    TNbrArray GenerateTWOnumbersForPattern(TObject* Sender, const QString& aCondition);

    // The question (question.cpp).
    void GenerateNumberAndDisplayFormula(TObject* Sender);
    // Everything a pattern button does once the two numbers are drawn, in the
    // lesson's operation.
    void PresentQuestion(TObject* Sender, int N, int M);
    // The question written horizontally in the lesson's operation.
    void CommonIntegerFormula(TObject* Sender, double hLeft, double hTop, int NN, int MM);
    void ResetAndClear(TObject* Sender);
    void ClearComponents(TObject* Sender);
    // The question goes from the grid and the timeline, with its working and
    // the show-working button's return (a new digit count, the other lesson).
    void ClearQuestion();

    // The walkthrough's button (show_working.cpp): the question's operation's
    // part records it.
    void ShowCalculation(TObject* Sender);
    void timShowCalculationTimer(TObject* Sender);

    // Controls, in the order they stack (the first lies at the back).
    TRectangle* Rectangle1;
    TLine* Line1;
    TLine* Line2;
    TLine* Line3;
    TLine* Line4;
    TLabel* Label2;
    std::array<TLabel*, kDigitCounts> OptionLabels;  // btnNumbering1, Label5 ... Label8
    TLabel*& btnNumbering1 = OptionLabels[0];
    TGlowEffect* NumberingGlowEffect;
    // The pattern panels of the lesson's operation (p1display ... p5display),
    // and every operation's; the buttons of every operation.
    std::array<TPanel*, kDigitCounts> PatternPanels;
    std::vector<std::array<TPanel*, kDigitCounts>> OperationPanels;  // in the list's order
    std::vector<TButton*> PatternButtons;
    // The pattern a button of PatternButtons draws for; its caption may say it in words.
    QString PatternOf(const TButton* button) const;
    std::vector<TButton*> OperationButtons;
    TPanel* paneCAL_Left;
    TButton* btnShowCalculation;
    TLabel* txtDescription;
    TImageControl* logoMIRO;
    TLabel* txtMIRO;
    TLabel* Label3;
    TTrackBar* tbTime_Scale;
    TLabel* Label1;
    TTimer* timShowCalculation;

    double nfSize = 0;
    double ddDelta = 0;
    QString aFontName;
    int CommonN = 0;
    int CommonM = 0;
    TOperation CommonOperation;  // the question's on the grid

    TfAnimation* fAnimation = nullptr;

    // The walkthrough last recorded.
    TWalkthroughPhases WalkthroughPhases;
    // Told just before a question is presented (with its addends) and just before
    // the working is shown; the lesson player keeps its log of the lesson from them.
    std::function<void(TObject* Sender, int N, int M)> OnPresentingQuestion;
    std::function<void()> OnShowingWorking;
    // Told once a question or a walkthrough is recorded on the timeline.
    std::function<void()> OnLessonRecorded;
    // The digit-count option in force (0 = one digit).
    int DigitCountIndex() const { return digitCountIndex_; }

private:
    void CreateControls();
    void CreatePatternButtons();
    void CreateOperationButtons();
    // The operations' buttons, the heading and the pattern buttons' hints in
    // the interface's language.
    void RetranslateOperationTexts();
    // The digit count's description in the lesson's operation: 「三位數減法」.
    QString Description() const;
    void ShowOperation(TOperation op);
    // The window's keys (window_keys.cpp).
    void BindWindowKeys();
    // Lays the window out for a digit count (index 0..4).
    void ApplyDigitCount(int index);
    // A digit-count option chosen: a new count clears the grid and the
    // timeline and puts the show-working button away, as a new question does.
    void ChooseDigitCount(int index);
    int digitCount_ = -1;  // the index laid out; -1 before the first
    std::vector<TControl*> focusViewAlso_;
    // The pattern a pattern button (or a label standing for one) was pressed for.
    QString SenderText(TObject* Sender) const;
    struct TPatternButtonOf {
        TOperation op;
        const TPatternButtonPlace* place;
    };
    std::vector<TPatternButtonOf> patternPlaces_;  // PatternButtons', in their order

    RandomEngine& random_;
    TLessonSettings settings_;
    int digitCountIndex_ = 0;
    TOperation operation_;
};

}  // namespace uf_Tarnby
