/*
 * Puts two side buttons and a Ctrl+N key in the lesson window and carries questions from two
 * dialogs to the grid. A typed question goes through EntryAccepted to PresentOwnQuestion; a
 * started set goes to the set in progress, whose progress calls come back to the set dialog. Both
 * dialogs are made on first use and kept.
 */
#include "own_questions.h"

#include "question_entry_dialog.h"
#include "question_set_dialog.h"
#include "lesson/operations/operation_list.h"
#include "lesson/interface/fitted_caption.h"
#include "lesson/interface/interface_text.h"
#include "lesson/window/side_buttons.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
// Plain N stays free for Next.
const QKeySequence kEntryKey(Qt::CTRL | Qt::Key_N);

platform::TButton* NewButton(TfMain& main, const QString& caption, SideButtonRow row)
{
    auto* b = new platform::TButton(&main);
    b->SetParent(&main);
    b->SetPosition(SideButtons::kX, SideButtons::Y(row));
    b->SetSize(SideButtons::kWidth, SideButtons::kHeight);
    b->SetText(caption);
    b->SetFontSize(SideButtons::kFontSize);
    return b;
}
}  // namespace

void PresentOwnQuestion(TfMain& main, const TQuestion& question, TObject* sender)
{
    // The count starts at 1 and the labels at 0: a four-digit question clicks OptionLabels[3].
    // Both options are set before the question is presented.
    const int digits = GridDigitCount(question);
    // The operation's and the digit-count option's own handlers, as the
    // teacher's clicks on them.
    if (main.Operation() != question.op) main.OperationButtons[std::size_t(OperationIndex(question.op))]->Click();
    main.OptionLabels[digits - 1]->Click();
    main.PresentQuestion(sender, question.n, question.m);
}

// Members are initialised in the order the class declares them, so setButton_ must stay declared
// before set_, which is built with it.
OwnQuestions::OwnQuestions(TfMain& main, RandomEngine& random, LessonPlayer& player, ProgressStrip& strip,
                           platform::FilePlaces places)
    : main_(main),
      random_(random),
      places_(places),
      entryButton_(NewButton(main, Tr("OwnQuestions", "自訂題目"), kOwnQuestionRow)),
      setButton_(NewButton(main, Tr("OwnQuestions", "題組"), kQuestionSetRow)),
      set_(main, player, strip, setButton_)
{
    RetranslateTexts();
    entryButton_->SetShowHint(true);
    entryButton_->OnClick = [this](TObject*) { OpenEntry(); };
    setButton_->SetShowHint(true);
    setButton_->OnClick = [this](TObject*) { OpenSets(); };
    set_.onProgress = [this] { ShowProgress(); };
    // A row of the window's key table, as every lesson key: it works whether
    // or not the window manager has made the window active.
    main_.Keys().Add(kEntryKey, [this] { OpenEntry(); });
}

// Does nothing until the set window exists; Sets() calls it once more when it has made the window.
void OwnQuestions::ShowProgress()
{
    if (sets_) sets_->ShowProgress(set_.Questions(), set_.Position());
}

// The key's handler holds this object, so it must leave the window's table with it.
OwnQuestions::~OwnQuestions() { main_.Keys().Remove(kEntryKey); }

void OwnQuestions::RetranslateTexts()
{
    entryButton_->SetText(Tr("OwnQuestions", "自訂題目"));
    entryButton_->SetHint(Tr("OwnQuestions", "輸入自己的題目（Ctrl+N）"));
    setButton_->SetText(Tr("OwnQuestions", "題組"));
    setButton_->SetHint(Tr("OwnQuestions", "一組題目：輸入、由進位或退位造出、開啟、儲存、工作紙"));
    for (platform::TButton* b : {entryButton_, setButton_}) FitCaption(*b, SideButtons::kFontSize);
}

QuestionEntryDialog& OwnQuestions::Entry()
{
    if (!entry_) {
        entry_ = std::make_unique<QuestionEntryDialog>(main_.Window());
        // The dialog is also the connection's context, so the connection ends with the dialog.
        QObject::connect(entry_.get(), &QDialog::accepted, entry_.get(), [this] { EntryAccepted(); });
    }
    return *entry_;
}

QuestionSetDialog& OwnQuestions::Sets()
{
    if (!sets_) {
        // Cut to 32 bits, the range of seeds MakeFromPatterns accepts.
        sets_ = std::make_unique<QuestionSetDialog>([this] { return std::uint32_t(random_()); }, main_.Window());
        sets_->onStart = [this](const TQuestionSet& set) { StartSet(set); };
        sets_->SetPlaces(places_);
        // onMarkSet is looked up at the press, not here, so it may be set after the window is
        // made.
        sets_->onMark = [this](const TQuestionSet& set) {
            if (onMarkSet) onMarkSet(set);
        };
        sets_->onPractise = [this](const TQuestionSet& set) {
            if (onPractiseSet) onPractiseSet(set);
        };
        // A set may have been running before the window was made; sets_ is already assigned, so
        // this call reaches it.
        ShowProgress();
    }
    return *sets_;
}

void OwnQuestions::OpenEntry()
{
    QuestionEntryDialog& entry = Entry();
    entry.SetOperation(main_.Operation());
    // The dialog is kept between uses: without this the last question would still stand in the
    // fields.
    entry.Clear();
    entry.open();  // window-modal; the lesson stays as it is until a question is accepted
}

void OwnQuestions::OpenSets()
{
    QuestionSetDialog& sets = Sets();
    sets.SetOperation(main_.Operation());
    sets.open();
}

void OwnQuestions::EntryAccepted()
{
    if (!entry_ || !entry_->Question()) return;
    set_.Leave();  // a question of one's own leaves the set
    PresentOwnQuestion(main_, *entry_->Question(), entryButton_);
}

}  // namespace tarnby
