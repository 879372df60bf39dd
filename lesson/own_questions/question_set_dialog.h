#pragma once
// The question-set window (題組): the set as text, one question per line,
// typed, made from carry and borrow patterns with a seed shown, or opened from a file;
// saved as a file, as a worksheet PDF, or printed; and started in the lesson.
// A file that is not a set is refused with its faulty lines named, and the
// text already there stays.
#include "lesson/questions/question_set.h"
#include "lesson/interface/window_texts.h"
#include "platform/file_places.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QPrinter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tarnby {

// A printer set for the worksheet: A4 upright, the whole sheet (the worksheet
// keeps its own margins), the print job named as the sheet is headed. The
// print dialog starts from it.
void SetUpWorksheetPrinter(QPrinter& printer, const uf_Tarnby::TQuestionSet& set);

class QuestionSetDialog : public QDialog {
public:
    // seedSource gives a fresh seed for 「新種子」.
    QuestionSetDialog(std::function<std::uint32_t()> seedSource, QWidget* parent = nullptr);

    // The set in the text, when the text is one.
    const std::optional<uf_Tarnby::TQuestionSet>& Set() const { return set_; }
    void SetText(const QString& text);
    QString Text() const;

    // Fills the text with a set made from the carry and borrow fields, count
    // and seed: the carry patterns' sums, then the borrow patterns' differences,
    // taken in turn.
    void MakeFromPatterns();
    // The lesson in force: its patterns' field holds the patterns offered
    // until the teacher types in either field.
    void SetOperation(uf_Tarnby::TOperation op);
    // Each returns an empty string, or what went wrong in the teacher's words
    // (also shown in the window). A refused file leaves the text as it was;
    // typed questions not yet saved are replaced only if confirmReplace agrees.
    QString OpenFile(const QString& path);
    QString SaveFile(const QString& path);
    QString SaveWorksheet(const QString& path);

    // The set running in the lesson and the 1-based position of the question on
    // the grid, or no set: said above the text and marked on its lines while
    // the text is that set.
    void ShowProgress(const uf_Tarnby::TQuestionSet* running, int position);
    QLabel* ProgressLabel() const { return progress_; }

    // Told with the set when the teacher starts it.
    std::function<void(const uf_Tarnby::TQuestionSet&)> onStart;
    // Told with the set when the teacher asks to mark pupils' answers to it.
    std::function<void(const uf_Tarnby::TQuestionSet&)> onMark;
    // Told with the set when the pupils are to practise it on the grid.
    std::function<void(const uf_Tarnby::TQuestionSet&)> onPractise;
    // Asks whether typed, unsaved questions may be replaced by an opened file
    // (a question box; replaceable, tests answer it themselves).
    std::function<bool()> confirmReplace;

    // Where its file dialogs start, and remember.
    void SetPlaces(platform::FilePlaces places) { places_ = places; }

    QLineEdit* PatternsField() const { return patterns_; }
    QLineEdit* BorrowsField() const { return borrows_; }
    QSpinBox* CountField() const { return count_; }
    QLineEdit* SeedField() const { return seed_; }
    QLabel* StatusLabel() const { return status_; }
    QPlainTextEdit* TextField() const { return text_; }
    QPushButton* StartButton() const { return start_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WindowTexts texts_{"QuestionSetDialog"};
    void Check();
    void MarkProgress();
    void Say(const QString& text, bool fault);
    void AskOpen();
    void AskSave();
    void AskWorksheet();
    void AskPrint();

    std::function<std::uint32_t()> seedSource_;
    QPlainTextEdit* text_;
    QLineEdit* patterns_;  // carry patterns: sums
    QLineEdit* borrows_;   // borrow patterns: differences
    QSpinBox* count_;
    QLineEdit* seed_;
    QLabel* status_;
    QLabel* progress_;
    std::optional<uf_Tarnby::TQuestionSet> running_;
    int position_ = 0;
    QPushButton* start_;
    QList<QPushButton*> needSet_;  // buttons that need a valid set
    std::optional<uf_Tarnby::TQuestionSet> set_;
    QString kept_;
    platform::FilePlaces places_;  // the text as last opened, saved or made: nothing in it is lost
};

}  // namespace tarnby
