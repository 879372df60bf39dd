#pragma once
// The marking window (批改): a set or a diagnostic test, one pupil's answers
// typed beside its questions, each marked right or wrong, the pupil's way of
// adding and of subtracting named with the questions that show it, and a class
// table of the pupils marked, saved as CSV. A question can be shown in the
// lesson, its walkthrough waiting where the pupil's working first went astray.
#include "class_table.h"
#include "marked_answers.h"
#include "lesson/diagnosis/error_catalogue.h"
#include "lesson/questions/question_set.h"
#include "lesson/interface/window_texts.h"
#include "platform/file_places.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tarnby {

// Where a pupil's answer first goes astray, from the units: the method's
// departure when a method explains it, else the first column whose digit is
// not the right one. Nothing for a right or blank answer.
std::optional<uf_Tarnby::TDeparture> WhereAstray(const uf_Tarnby::MarkedAnswers& answers, std::size_t i);

class MarkingDialog : public QDialog {
public:
    // seedSource gives a fresh seed for a new diagnostic test.
    MarkingDialog(std::function<std::uint32_t()> seedSource, QWidget* parent = nullptr);

    // The questions to mark, and where they came from (said in the window, in
    // the interface's language of the moment); the answers typed so far go.
    void SetQuestions(const std::vector<uf_Tarnby::TQuestion>& questions, std::function<QString()> source);
    // A set file, or an answers file (its answers typed in as well). Returns
    // an empty string, or what went wrong in the teacher's words.
    QString OpenFile(const QString& path);
    // A new diagnostic test of the operation and digits chosen, from a fresh seed.
    void MakeDiagnosticTest();
    // The operation a new diagnostic test is of (the teacher can choose another).
    void SetTestOperation(uf_Tarnby::TOperation op);
    uf_Tarnby::TOperation TestOperation() const;
    // The pupil's answer to question i, as typed into its cell.
    void TypeAnswer(int i, const QString& text);
    // The marked pupil joins the class table (a name marked before is replaced).
    void AddToClass();
    QString SaveClassTable(const QString& path);

    const uf_Tarnby::MarkedAnswers& Answers() const { return answers_; }
    const uf_Tarnby::ClassTable& Class() const { return class_; }

    // Asked to show question i in the lesson: the question, and where the
    // pupil's answer went astray (nothing when it did not).
    std::function<void(const uf_Tarnby::TQuestion&, const std::optional<uf_Tarnby::TDeparture>&)> onShow;
    void ShowInLesson(int i);

    // Where its file dialogs start, and remember.
    void SetPlaces(platform::FilePlaces places) { places_ = places; }

    QTableWidget* QuestionTable() const { return table_; }
    QTableWidget* ClassTableView() const { return classView_; }
    QLabel* DiagnosisLabel() const { return diagnosis_; }
    QLabel* SourceLabel() const { return source_; }
    QLabel* StatusLabel() const { return status_; }
    QLineEdit* PupilField() const { return pupil_; }
    QSpinBox* DigitsField() const { return digits_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Remark();
    void SetHeadings();
    WindowTexts texts_{"MarkingDialog"};
    void ShowClass();
    void Say(const QString& text, bool fault);
    void AskOpen();
    void AskSaveClass();

    std::function<std::uint32_t()> seedSource_;
    uf_Tarnby::MarkedAnswers answers_;
    uf_Tarnby::ClassTable class_;
    QLabel* source_;
    std::function<QString()> sourceText_;
    QLineEdit* pupil_;
    QComboBox* operation_;
    QSpinBox* digits_;
    QTableWidget* table_;
    QLabel* diagnosis_;
    QTableWidget* classView_;
    QLabel* status_;
    bool filling_ = false;
    platform::FilePlaces places_;  // the table is being filled, not typed in
};

}  // namespace tarnby
