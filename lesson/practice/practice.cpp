/*
 * Runs the pupils' practice: questions from a pattern, a question set or a diagnostic test are
 * presented one by one on the lesson's grid, and the pupils write the answers there. Control
 * follows stage_: Presenting gives way to Writing when the reveal timer fires, and a check leads
 * to Right, Wrong or a full walkthrough, while Hint plays one column and returns to Writing. run_
 * holds the questions and results, answer_ the digits being written, and before_ the lesson as it
 * stood. Start keeps before_, then takes over the window's keys and swipes; Finish hands these
 * back before the lesson is restored.
 */
#include "practice.h"

#include "lesson/interface/file_failure_text.h"
#include "lesson/interface/file_kinds.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/interface/interface_text.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/player/lesson_player.h"
#include "platform/safe_files.h"
#include "platform/services.h"

#include <QDir>
#include <QFileDialog>
#include <algorithm>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
const QKeySequence kPracticeKey(Qt::CTRL | Qt::Key_L);
// Beside the digit counts (the last ends at x 495), as tall as they are.
// In the header row, right of the digit-count options (they end at x 495),
// leaving the row's right for the lesson's operation choices.
constexpr double kEntryX = 500;
constexpr double kEntryY = 62;
constexpr double kEntryWidth = 130;
constexpr double kEntryHeight = 40;
constexpr double kEntryFontSize = 20;
// The texts here are just marked for translation; Tr looks them up at each use, so a language
// change reaches them the next time they are shown.
const char* const kEntryText = QT_TRANSLATE_NOOP("Practice", "學生練習");
const char* const kLeaveText = QT_TRANSLATE_NOOP("Practice", "結束練習");
const char* const kPraise[] = {QT_TRANSLATE_NOOP("Practice", "答對了！"), QT_TRANSLATE_NOOP("Practice", "做得好！"),
                               QT_TRANSLATE_NOOP("Practice", "真棒！"), QT_TRANSLATE_NOOP("Practice", "好厲害！")};
const char* const kRightWithZeros = QT_TRANSLATE_NOOP("Practice", "答對了！答案前面的 0 不用寫。");
const char* const kTryAgain = QT_TRANSLATE_NOOP("Practice", "這一位再想想，也可以按「提示」。");
const char* const kWriteFirst = QT_TRANSLATE_NOOP("Practice", "先寫答案，由個位寫起。");
const char* const kWriteEveryColumn = QT_TRANSLATE_NOOP("Practice", "每一位都寫上答案，才對答案。");
const char* const kAfterHint = QT_TRANSLATE_NOOP("Practice", "看清楚了嗎？到你寫了。");
const char* const kAnswersFileName = QT_TRANSLATE_NOOP("Practice", "練習答案.txt");
}  // namespace

// Hooks into the window by wrapping handlers already installed there: each wrapper holds the
// former handler and calls it, so the lesson's behaviour stays. Handlers set on these controls
// later, without calling the present one, would cut practice off.
Practice::Practice(TfMain& main, LessonPlayer& player, LessonKeys& keys, ProgressStrip& strip, OwnQuestions& own,
                   RandomEngine& random, platform::FilePlaces places)
    : main_(main),
      player_(player),
      lessonKeys_(keys),
      own_(own),
      random_(random),
      places_(places),
      sheet_(new PracticeSheet(main)),
      pad_(main),
      mark_(main, strip)
{
    entry_ = new platform::TButton(&main);
    entry_->SetParent(&main);
    entry_->SetPosition(kEntryX, kEntryY);
    entry_->SetSize(kEntryWidth, kEntryHeight);
    entry_->SetText(Tr("Practice", kEntryText));
    entry_->SetFontSize(kEntryFontSize);
    entry_->SetHint(Tr("Practice", "學生在方格上寫答案（Ctrl+L）"));
    entry_->SetShowHint(true);
    entry_->OnClick = [this](TObject*) { Toggle(); };
    main_.Keys().Add(kPracticeKey, [this] { Toggle(); });

    sheet_->onCarryTapped = [this](int column) { ToggleCarry(column); };
    pad_.onDigit = [this](QChar c) { Type(c); };
    pad_.onTakeBack = [this] { TakeBack(); };
    pad_.onHint = [this] { Hint(); };
    // One pad key has two jobs: once the run is over there is nothing to check, and it saves the
    // answers instead.
    pad_.onCheck = [this] {
        if (stage_ == Stage::RunOver)
            SaveAnswers();
        else
            Check();
    };

    // Where the lesson would bring back the show-working button, the pupil's
    // turn begins instead.
    // The window's handlers outlive this object: they ask `alive` first.
    std::weak_ptr<bool> alive = alive_;
    // The lesson's handler goes first, so that whatever it shows is already there when Revealed
    // hides the show-working button. In the other order the button would come back during the
    // pupils' turn.
    main_.timShowCalculation->OnTimer = [this, alive, reveal = main_.timShowCalculation->OnTimer](TObject* s) {
        if (reveal) reveal(s);
        if (!alive.expired() && Practising()) Revealed();
    };
    // The teacher's own choice of pattern or digit count ends the pupils' turn,
    // and stands in place of the lesson before it.
    for (platform::TButton* button : main_.PatternButtons)
        button->OnClick = [this, alive, click = button->OnClick](TObject* s) {
            // Finished before the click, so the new question is pressed with the practice already
            // cleared away. False, because the old lesson must not be brought back under the
            // teacher's new choice.
            if (!alive.expired()) Finish(false);
            if (click) click(s);
        };
    for (platform::TLabel* option : main_.OptionLabels)
        option->OnClick = [this, alive, click = option->OnClick](TObject* s) {
            // Here the click goes first, since a click on the option already chosen changes
            // nothing and should not end the run. presenting_ excludes changes made while practice
            // puts up its own question.
            const int before = main_.DigitCountIndex();
            if (click) click(s);
            if (!alive.expired() && !presenting_ && main_.DigitCountIndex() != before) Finish(false);
        };
    for (platform::TButton* button : main_.OperationButtons)
        button->OnClick = [this, alive, click = button->OnClick](TObject* s) {
            const auto before = main_.Operation();
            if (click) click(s);
            if (!alive.expired() && !presenting_ && main_.Operation() != before) Finish(false);
        };

    chooseSavePath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(main_.Window(), Tr("Practice", "儲存練習答案"), suggested,
                                            Tr("Practice", "答案檔 (*.txt);;所有檔案 (*)"));
    };
}

Practice::~Practice()
{
    // Expired first, so the wrapped handlers left in the window stop using this object. Take and
    // Remove then give back the keys, the swipe handler and the shortcut, which capture this as
    // well.
    alive_.reset();
    Take(false);
    main_.Keys().Remove(kPracticeKey);
}

PracticeChoice& Practice::Choice()
{
    if (!choice_) {
        choice_ = std::make_unique<PracticeChoice>(main_.Window());
        choice_->onStart = [this](const PracticeChoice::Choice& c) { StartChosen(c); };
    }
    return *choice_;
}

void Practice::Toggle()
{
    // During a run the button and its shortcut leave practice. Otherwise they just open the
    // choice, and nothing in the lesson changes until onStart comes.
    if (Practising()) {
        Leave();
        return;
    }
    QStringList patterns;
    // Offers the patterns whose buttons sit on the panel of the present digit count, read from the
    // window so that the two lists agree.
    for (platform::TButton* b : main_.PatternButtons)
        if (b->Parent() == main_.PatternPanels[std::size_t(main_.DigitCountIndex())]) patterns += main_.PatternOf(b);
    const QString current = player_.Record() ? player_.Record()->pattern : QString();
    const auto& set = own_.Sets().Set();
    PracticeChoice& choice = Choice();
    // A set size of 0 tells the choice that there is no question set. The index counts from 0, so
    // index 1 is offered as 2 digits.
    choice.Offer(patterns, current, set ? int(set->questions.size()) : 0, main_.DigitCountIndex() + 1,
                 main_.Operation());
    choice.show();
    choice.raise();
    choice.activateWindow();
}

void Practice::StartChosen(const PracticeChoice::Choice& choice)
{
    switch (choice.source) {
    case PracticeChoice::Source::Pattern: StartPattern(choice.pattern, choice.count); return;
    case PracticeChoice::Source::Set:
        if (const auto& set = own_.Sets().Set()) Start(set->questions);
        return;
    case PracticeChoice::Source::Diagnostic:
        // Uses the digits and operation picked in the choice, not the window's. If no test can be
        // made, the lesson stays untouched.
        if (const auto test = MakeDiagnosticTest(choice.digits, kDefaultDiagnosticQuestions, random_, choice.operation))
            Start(test->questions);
        return;
    }
}

void Practice::StartPattern(const QString& pattern, int count)
{
    // All the questions are drawn before Start is called, so a failed draw leaves the lesson, or a
    // run in progress, as it was.
    std::vector<TQuestion> questions;
    for (int i = 0; i < count; ++i) {
        // The lesson's operation: its panel offered the pattern.
        const TOperation op = main_.Operation();
        const TNbrArray pair = op->patterns.draw(pattern, main_.DigitCountIndex() + 1, random_);
        if (pair.size() < 2 || pair[0] < 0) return;  // not a pattern: nothing starts
        questions.push_back({pair[0], pair[1], op});
    }
    Start(std::move(questions));
}

void Practice::Start(std::vector<TQuestion> questions)
{
    if (questions.empty()) return;
    // Kept before anything below alters the lesson. A run started during another keeps the first
    // one's record, so leaving still returns to the teacher's question and not to a practice
    // question.
    if (!Practising()) before_ = LessonBefore::Keep(main_, player_);
    own_.RunningSet().Leave();
    run_.emplace(std::move(questions));
    Take(true);
    PresentCurrent();
}

// The window's keys, swipes and marks while the pupils' turn runs, or back.
void Practice::Take(bool on)
{
    // keys_ doubles as the sign that the window is taken. Without this return, a second Take(true)
    // would save practice's own swipe handler as the lesson's, and the lesson's would be lost.
    if (on == bool(keys_)) return;
    if (on) {
        PracticeKeys::Actions a;
        a.type = [this](QChar c) { Type(c); };
        a.takeBack = [this] { TakeBack(); };
        a.check = [this] { Check(); };
        a.carry = [this] { CarryAtNextCell(); };
        a.hint = [this] { Hint(); };
        a.next = [this] { NextQuestion(); };
        a.escape = [this] { Escape(); };
        a.passAll = [this] { return lessonKeys_.Covering() != ClassroomCover::Kind::None; };
        keys_ = std::make_unique<PracticeKeys>(main_, std::move(a));
        lessonKeys_.SetHelpLines(&PracticeKeys::HelpLines(main_.Operation()));
        lessonSwipe_ = main_.OnSwipe;
        main_.OnSwipe = [this](int direction) {
            if (direction < 0) NextQuestion();  // a stroke leftwards: the next question
        };
    } else {
        keys_.reset();
        lessonKeys_.SetHelpLines(nullptr);
        main_.OnSwipe = lessonSwipe_;
        lessonSwipe_ = {};
    }
    entry_->SetText(Tr("Practice", on ? kLeaveText : kEntryText));
    entry_->SetMarked(on);
    pad_.SetVisible(on);
    sheet_->SetVisible(on);
    // On a whiteboard the pupils keep their pad in the focus view.
    std::vector<platform::TControl*> pad;
    if (on)
        for (platform::TButton* key : pad_.Keys()) pad.push_back(key);
    // When practice ends the list is empty, which takes the pad out of the focus view again.
    main_.SetFocusViewAlso(std::move(pad));
}

void Practice::Leave() { Finish(true); }

void Practice::Finish(bool bringBackTheLesson)
{
    if (!Practising()) return;
    // Set before the rest because BringBack may click option and operation buttons, whose wrappers
    // call Finish again; with the stage off and the run gone, that inner call has nothing to do.
    stage_ = Stage::Off;
    Take(false);
    sheet_->Show(nullptr, PracticeSheet::Look::Writing);
    sheet_->SetWord({});
    sheet_->SetCard({});
    mark_.Hide();
    run_.reset();
    answer_.reset();
    hinted_.reset();
    if (bringBackTheLesson && before_) before_->BringBack(main_, player_);
    before_.reset();
    // Where the presentation is over, the teacher may show the working.
    const auto& record = player_.Record();
    // Revealed hid this button during practice. It returns if the presentation has passed its
    // reveal moment and the working has not been pressed; otherwise the timer brings it back.
    if (record && !record->workingAt && player_.Position() >= record->revealAt)
        main_.btnShowCalculation->SetVisible(true);
}

void Practice::PresentCurrent()
{
    const TQuestion question = run_->Current();
    answer_.emplace(question);
    hinted_.reset();
    // Typing, hints and checks are ignored in this stage, so nothing can be written before the
    // question is fully presented.
    stage_ = Stage::Presenting;
    sheet_->Show(nullptr, PracticeSheet::Look::Writing);
    sheet_->SetWord({});
    sheet_->SetCard({});
    // Raised just around the call, so that a change of digit count or operation needed by the
    // question does not count as the teacher's and end the run.
    presenting_ = true;
    PresentOwnQuestion(main_, question, nullptr);
    presenting_ = false;
    pad_.SetMode(PracticePad::Mode::Writing);
    pad_.Place();
    mark_.Show(QStringLiteral("%1 / %2").arg(run_->Position()).arg(run_->Count()));
}

void Practice::Revealed()
{
    main_.btnShowCalculation->SetVisible(false);
    // The timer can fire in other stages too, as in a replay; then the button is hidden but the
    // stage and the writing are left alone.
    if (stage_ == Stage::Presenting) ShowWriting();
}

void Practice::ShowWriting()
{
    stage_ = Stage::Writing;
    sheet_->Show(&*answer_, PracticeSheet::Look::Writing);
    sheet_->SetWord({});
    pad_.SetMode(PracticePad::Mode::Writing);
}

void Practice::ShowWrong(int column)
{
    // The column marked here is also what Hint reads back from the sheet to choose the column to
    // explain.
    stage_ = Stage::Wrong;
    sheet_->Show(&*answer_, PracticeSheet::Look::Wrong, column);
    sheet_->SetWord(Tr("Practice", kTryAgain));
}

void Practice::Type(QChar c)
{
    // A digit typed during a hint ends it: GiveBack returns to Writing, so the test below passes
    // and the digit lands in the column just explained.
    if (stage_ == Stage::Hint) GiveBack();
    if (stage_ != Stage::Writing && stage_ != Stage::Wrong) return;
    if (!answer_->Type(c)) return;
    ShowWriting();  // a new digit: the mark of the last check goes
}

void Practice::TakeBack()
{
    if (stage_ == Stage::Hint) GiveBack();
    if (stage_ != Stage::Writing && stage_ != Stage::Wrong) return;
    answer_->TakeBack();
    ShowWriting();
}

void Practice::ToggleCarry(int column)
{
    if (stage_ == Stage::Hint) GiveBack();
    if (stage_ != Stage::Writing && stage_ != Stage::Wrong) return;
    answer_->ToggleCarry(column);
    // Just a repaint: changing a carry does not alter the answer's digits, so after a wrong check
    // the stage and its mark remain.
    sheet_->Repaint();
}

// The 0 is a mere placeholder: without an answer the stage is neither Writing nor Wrong, and
// ToggleCarry returns.
void Practice::CarryAtNextCell() { ToggleCarry(answer_ ? answer_->NextCell() : 0); }

void Practice::Check()
{
    // Once a question is settled, the check key moves on to the next one. A check during a hint
    // first returns to the pupil's own answer and then judges what is left of it.
    switch (stage_) {
    case Stage::Right:
    case Stage::Walkthrough: NextQuestion(); return;
    case Stage::Hint: GiveBack(); break;
    case Stage::Writing: break;
    // The same answer checked again is no new try (a second press, a double tap).
    case Stage::Wrong:
    default: return;
    }
    if (!answer_->Whole()) {  // nothing, or not every column, to check yet: no try counted
        sheet_->SetWord(Tr("Practice", answer_->Value() ? kWriteEveryColumn : kWriteFirst));
        if (onChecked) onChecked(answer_->Question(), std::nullopt, false);
        return;
    }
    const PracticeAnswer::Check check = run_->Check(*answer_);
    if (onChecked) onChecked(answer_->Question(), answer_->Value(), check.right);
    if (check.right) {
        stage_ = Stage::Right;
        // "003" is right: the zeros go, and the word says why.
        const bool zeros = answer_->HasLeadingZeros();
        // Asked before the zeros are wiped, since afterwards there would be none to find and the
        // wrong word would be chosen.
        answer_->WipeLeadingZeros();
        sheet_->Show(&*answer_, PracticeSheet::Look::Right);
        // Praise goes round by position: question 1 takes entry 0, question 4 entry 3, and
        // question 5 entry 0 again, since 4 % 4 is 0.
        sheet_->SetWord(zeros ? Tr("Practice", kRightWithZeros)
                              : Tr("Practice", kPraise[std::size_t(run_->Position() - 1) % std::size(kPraise)]));
        pad_.SetMode(PracticePad::Mode::Done);
        return;
    }
    // The run has just counted this try, so it can tell whether to show the whole working now or
    // let the pupil try again.
    if (run_->WholeWalkthroughDue()) {
        PlayWhole();
        return;
    }
    ShowWrong(check.firstWrongColumn.value_or(0));
}

void Practice::Hint()
{
    if (stage_ != Stage::Writing && stage_ != Stage::Wrong) return;
    // The column to mend, or the one the pupil is about to write; the last
    // carry's cell is written by the highest column's part.
    const int columns = DigitCount(answer_->Question());
    // With 2 columns and both digits written, NextCell may be 2, the last carry's cell; min(2, 1)
    // gives column 1, whose part writes that carry.
    const int column = std::min(sheet_->WrongColumn().value_or(answer_->NextCell()), columns - 1);
    run_->HintShown();
    PlayColumn(column);
}

void Practice::PlayColumn(int column)
{
    stage_ = Stage::Hint;
    hinted_ = column;
    sheet_->Show(nullptr, PracticeSheet::Look::Writing);  // the walkthrough's digits alone
    sheet_->SetWord({});
    if (!player_.Record()) return;
    // The press records the walkthrough's moments, which the stops and workingAt below rely on, so
    // it must come before them.
    if (!player_.Record()->workingAt) main_.ShowCalculation(main_.btnShowCalculation);
    const auto& record = *player_.Record();
    // Stop 0 ends the presentation and stop 1 the units, so Stops()[1] is where column 1, the
    // tens, begins. Column 0 starts at the press itself. The seek must precede PlayToColumnEnd,
    // because a seek cancels that request.
    if (column > 0) player_.SeekTo(player_.Stops()[std::size_t(column)]);  // the column's start
    else if (player_.Position() > *record.workingAt) player_.SeekTo(*record.workingAt);
    player_.PlayToColumnEnd(column);
}

void Practice::PlayWhole()
{
    stage_ = Stage::Walkthrough;
    sheet_->Show(nullptr, PracticeSheet::Look::Writing);
    sheet_->SetWord({});
    pad_.SetMode(PracticePad::Mode::Done);
    if (!player_.Record()) return;
    // Goes back to the press if a walkthrough was already recorded; otherwise PlayThrough makes
    // the press. As with a hint, seeking afterwards would cancel the request.
    if (const auto working = player_.Record()->workingAt) player_.SeekTo(*working);
    // To its end whatever the teacher's step-by-step mode: in practice Next
    // goes to the next question, so a stop on the way would be the last the
    // class saw of it.
    player_.PlayThrough();
}

void Practice::GiveBack()
{
    if (const auto& record = player_.Record()) {
        // A copy of the record without the walkthrough's press and stops, keeping the
        // presentation's entry in partLastJobs. Restored at revealAt, it shows the question fully
        // presented and ready for writing.
        LessonRecord presented = *record;
        presented.workingAt.reset();
        presented.columnEnds.clear();
        presented.closingEnd = 0;
        presented.partLastJobs.resize(1);
        player_.Restore(presented, presented.revealAt);
    }
    // Written again from the column hinted.
    while (hinted_ && answer_->NextCell() > *hinted_) answer_->TakeBack();
    hinted_.reset();
    ShowWriting();
}

void Practice::Update()
{
    // The word waits until the player stands at the column's end, so it does not appear while the
    // column is still being explained.
    if (stage_ == Stage::Hint && player_.WaitingAtStop()) sheet_->SetWord(Tr("Practice", kAfterHint));
}

void Practice::NextQuestion()
{
    // Stops the run from being moved past its end while the closing card is up.
    if (!run_ || stage_ == Stage::RunOver) return;
    run_->Next();
    if (run_->Finished())
        ShowRunOver();
    else
        PresentCurrent();
}

void Practice::Escape()
{
    // In the focus view the first press steps back from the view; a press outside it leaves
    // practice.
    if (main_.FocusView())
        main_.StepBackFromView();
    else
        Leave();
}

void Practice::ShowRunOver()
{
    // run_ is kept, since the card's counts and SaveAnswers read it; Finish drops it.
    stage_ = Stage::RunOver;
    sheet_->Show(nullptr, PracticeSheet::Look::Writing);
    sheet_->SetWord({});
    const auto count = [this](PracticeOutcome o) { return run_->CountOf(o); };
    std::vector<QString> card{
        Tr("Practice", "練習完成"),
        Tr("Practice", "第一次就答對：%1 題").arg(count(PracticeOutcome::RightFirstTime)),
        Tr("Practice", "再試或看提示後答對：%1 題").arg(count(PracticeOutcome::RightAfterHelp)),
        Tr("Practice", "答錯：%1 題").arg(count(PracticeOutcome::Wrong)),
        Tr("Practice", "略過：%1 題").arg(count(PracticeOutcome::Skipped)),
    };
    // Each operation's answers by its own ways: a mixed set can name two.
    for (const TDiagnosis& diagnosis : DiagnoseEach(run_->Answers()))
        if (diagnosis.method && *diagnosis.method != TMethod::Correct)
            card.push_back(Tr("Practice", "答案像是：%1").arg(Tr("ErrorCatalogue", Entry(*diagnosis.method).name)));
    sheet_->SetCard(std::move(card));
    pad_.SetMode(PracticePad::Mode::RunOver);
    mark_.Hide();
}

void Practice::SaveAnswers()
{
    if (!run_) return;
    const QString path = chooseSavePath(places_.Start(kSetFiles, Tr("Practice", kAnswersFileName)));
    // An empty path means the dialog was cancelled: nothing is written and no message is shown.
    if (path.isEmpty()) return;
    places_.Used(kSetFiles, path);
    const platform::FileFailure failure = platform::WriteWholeFile(path, run_->AnswersFile());
    if (failure.kind != platform::FileFailure::Kind::None)
        platform::ShowMessage(main_.runtime(), Tr("Practice", "答案未能儲存：%1").arg(DescribeFileFailure(failure)));
    else
        platform::ShowMessage(main_.runtime(),
                              Tr("Practice", "已儲存答案：%1").arg(QDir::toNativeSeparators(QDir::cleanPath(path))));
}

void Practice::RetranslateTexts()
{
    // The label depends on whether a run is on, so a language change during practice must keep the
    // leaving text.
    entry_->SetText(Tr("Practice", Practising() ? kLeaveText : kEntryText));
    entry_->SetHint(Tr("Practice", "學生在方格上寫答案（Ctrl+L）"));
    pad_.RetranslateTexts();
}

}  // namespace tarnby
