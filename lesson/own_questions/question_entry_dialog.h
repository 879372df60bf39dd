#pragma once
// The own-question entry (自訂題目): two number fields (addends, or a minuend
// and a subtrahend), the digit count and the
// carry pattern shown as the teacher types, a short message beside a field
// that is wrong, and an accept button enabled only for a question. Enter
// accepts, Esc cancels.
#include "lesson/questions/own_question.h"
#include "lesson/interface/window_texts.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarnby {

class QuestionEntryDialog : public QDialog {
public:
    explicit QuestionEntryDialog(QWidget* parent = nullptr);

    // The question in the fields, when they hold one.
    const std::optional<uf_Tarnby::TQuestion>& Question() const { return question_; }

    QLineEdit* FirstField() const { return first_; }
    QLineEdit* SecondField() const { return second_; }
    QPushButton* AcceptButton() const { return accept_; }
    QLabel* ReadingLabel() const { return reading_; }  // 「四位數　進位：0111」
    QLabel* MessageLabel() const { return message_; }  // what is wrong

    // Empties the fields for the next question.
    void Clear();
    // The operation the fields are read in (the lesson's when the dialog
    // opens); a question pasted with the other sign changes it.
    void SetOperation(uf_Tarnby::TOperation op);
    uf_Tarnby::TOperation Operation() const { return op_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Check();
    WindowTexts texts_{"QuestionEntryDialog"};
    QLineEdit* first_;
    QLineEdit* second_;
    QLabel* prompt_;
    QLabel* sign_;
    QLabel* reading_;
    QLabel* message_;
    QPushButton* accept_;
    std::optional<uf_Tarnby::TQuestion> question_;
    bool splitting_ = false;
    uf_Tarnby::TOperation op_;
};

}  // namespace tarnby
