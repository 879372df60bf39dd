/*
 * Turns two text fields into at most one question. Typing, pasting, clearing, a change of
 * operation and a change of language all end in Check, which alone sets question_, the message,
 * the reading and whether the accept button works. Check and SetOperation call each other, and
 * splitting_ keeps that from going round.
 */
#include "question_entry_dialog.h"

#include "lesson/interface/interface_text.h"
#include "lesson/window/uf_Tarnby.h"
#include "platform/fonts.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QFont Chinese(double size) { return platform::MakeFont(U(platform::FontNames::Kai), size); }
QFont Digits(double size) { return platform::MakeFont(U(platform::FontNames::InkFree), size); }

constexpr int kMessageWidth = 260;

QLineEdit* AddendField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setFont(Digits(30));
    field->setAlignment(Qt::AlignRight);
    // Room for a pasted "4573 + 2869" and a few stray spaces; the check says what is too long.
    field->setMaxLength(40);
    field->setMinimumWidth(170);
    return field;
}
}  // namespace

QuestionEntryDialog::QuestionEntryDialog(QWidget* parent) : QDialog(parent)
{
    texts_.KeepTitle(this, QT_TRANSLATE_NOOP("QuestionEntryDialog", "自訂題目"));
    prompt_ = new QLabel(this);
    prompt_->setFont(Chinese(20));
    first_ = AddendField(this);
    second_ = AddendField(this);
    sign_ = new QLabel(this);
    sign_->setFont(Digits(30));
    reading_ = new QLabel(this);
    reading_->setFont(Chinese(20));
    reading_->setStyleSheet(QStringLiteral("color: navy"));
    message_ = new QLabel(this);
    message_->setFont(Chinese(18));
    message_->setStyleSheet(QStringLiteral("color: #c00000"));
    // A long message (in English) wraps in its own column: the fields never shrink for it.
    message_->setFixedWidth(kMessageWidth);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* buttons = new QDialogButtonBox(this);
    accept_ = texts_.Keep(buttons->addButton(QString(), QDialogButtonBox::AcceptRole),
                          QT_TRANSLATE_NOOP("QuestionEntryDialog", "出題"));
    QPushButton* cancel = texts_.Keep(buttons->addButton(QString(), QDialogButtonBox::RejectRole),
                                      QT_TRANSLATE_NOOP("QuestionEntryDialog", "取消"));
    for (QPushButton* b : {accept_, cancel}) b->setFont(Chinese(18));
    accept_->setDefault(true);
    accept_->setAutoDefault(true);
    // Closes as accepted only with a question in hand, so a handler of accepted finds one in
    // Question().
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (question_) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(first_, 0, 1);
    grid->addWidget(sign_, 1, 0, Qt::AlignRight);
    grid->addWidget(second_, 1, 1);
    grid->addWidget(message_, 0, 2, 2, 1);  // beside the fields
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addLayout(grid);
    layout->addWidget(reading_);
    layout->addWidget(buttons);

    connect(first_, &QLineEdit::textChanged, this, [this] { Check(); });
    connect(second_, &QLineEdit::textChanged, this, [this] { Check(); });
    // Writes the sign and the prompt and runs the first Check, so it must come after the labels,
    // the fields and the accept button are made.
    SetOperation(op_);
}

void QuestionEntryDialog::SetOperation(TOperation op)
{
    op_ = op;
    sign_->setText(ShownSign(op));
    prompt_->setText(Tr("QuestionEntryDialog", op->texts.entryPrompt));
    Check();
}

void QuestionEntryDialog::Clear()
{
    first_->clear();
    second_->clear();
    first_->setFocus();
    // A field that was already empty sends no textChanged, so the check is asked for here.
    Check();
}

void QuestionEntryDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        SetOperation(op_);  // the prompt, the reading and the message in the new language
    }
    QDialog::changeEvent(event);
}

void QuestionEntryDialog::Check()
{
    // SetOperation and the two setText calls below come back here. The flag turns those calls away
    // while the fields are half filled; the outer call then checks both fields once.
    if (splitting_) return;
    // A whole question pasted into the first field goes into both.
    if (second_->text().trimmed().isEmpty()) {
        // With "4573-2869" in the first field during addition, the operation turns to subtraction
        // and the fields become 4573 and 2869. While the second part is still empty the text stays
        // where it is.
        if (const auto parts = SplitPastedQuestion(first_->text()); parts && !parts->second.isEmpty()) {
            splitting_ = true;
            if (parts->op != op_) SetOperation(parts->op);
            first_->setText(parts->first);
            second_->setText(parts->second);
            second_->setFocus();
            // The cursor goes to the end with nothing selected, so further typing carries on the
            // second number instead of replacing it.
            second_->end(false);
            splitting_ = false;
        }
    }
    const TEntryCheck check = CheckOwnQuestion(first_->text(), second_->text(), op_);
    question_ = check.question;
    accept_->setEnabled(question_.has_value());
    const bool untouched = first_->text().isEmpty() && second_->text().isEmpty();
    // Nothing typed yet is not an error; an empty second field while the first is typed says what is missing.
    const bool waiting = check.fault == TEntryFault::Empty && (untouched || (check.faultyField == 2 && second_->text().isEmpty()));
    // Waiting holds back the words only: the accept button is already off for want of a question.
    message_->setText(waiting ? QString() : check.message);
    if (question_) {
        // For 4573 + 2869 the units (12), tens (14) and hundreds (14) carry and the thousands (7)
        // do not: four digits, pattern 0111. The captions count from 0, so four digits is entry 3.
        const int digits = GridDigitCount(*question_);
        reading_->setText(Tr("MainWindow", DigitCountOptions[digits - 1].caption) + Tr("QuestionEntryDialog", "　") +
                          CarryPatternCaption(*question_));
    } else {
        // Without a question the pattern's word stays, with nothing after its colon.
        reading_->setText(Tr("OwnQuestion", "%1：%2").arg(OperationText(FactsOf(op_).patternWord), QString()));
    }
}

}  // namespace tarnby
