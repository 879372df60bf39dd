/*
 * Builds the dialog in which the teacher picks what to practise, and turns the state of its
 * widgets into a Choice. Offer fills it for the lesson as it stands and is meant to run before the
 * dialog is shown; the start button then closes it and passes Chosen to onStart. Fixed wording is
 * registered with texts_ and retranslated from there, while wording that holds a number or depends
 * on the operation is set again by SetCounts.
 */
#include "practice_choice.h"
#include "lesson/operations/operation_list.h"

#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/diagnosis/error_catalogue.h"
#include "lesson/interface/dialog_parts.h"
#include "lesson/interface/interface_text.h"
#include "lesson/questions/question_set.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarnby {

namespace {
constexpr double kFontSize = 18;
}  // namespace

PracticeChoice::PracticeChoice(QWidget* parent) : QDialog(parent)
{
    texts_.KeepTitle(this, QT_TRANSLATE_NOOP("PracticeChoice", "學生練習"));
    setFont(DialogFont(kFontSize));
    byPattern_ = new QRadioButton(this);
    pattern_ = new QComboBox(this);
    count_ = new QSpinBox(this);
    count_->setRange(1, uf_Tarnby::kMaxSetQuestions);
    count_->setValue(kDefaultCount);
    bySet_ = new QRadioButton(this);
    byTest_ = texts_.Keep(new QRadioButton(this), QT_TRANSLATE_NOOP("PracticeChoice", "診斷測驗"));
    // Each entry carries its OperationIndex as data, and the operation is read back from that. The
    // shown name may therefore change with the language, and operations may be left out, without
    // upsetting the choice.
    testOperation_ = new QComboBox(this);
    testOperation_->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // its names' widths differ by language
    // A test tells wrong ways apart: only an operation with some known has one.
    for (const uf_Tarnby::TOperation op : uf_Tarnby::Operations())
        if (uf_Tarnby::HasWrongWays(op)) testOperation_->addItem(uf_Tarnby::OperationText(uf_Tarnby::FactsOf(op).name), OperationIndex(op));
    testDigits_ = new QSpinBox(this);
    testDigits_->setRange(uf_Tarnby::kMinDiagnosticDigits, uf_Tarnby::kMaxDiagnosticDigits);
    testDigits_->setValue(uf_Tarnby::kDefaultDiagnosticDigits);
    testSize_ = new QLabel(this);
    // Comes after the widgets whose texts it sets have been made: both spin boxes, the size label,
    // the operation list and the pattern button.
    SetCounts();
    // The three radio buttons share the dialog as parent, and Qt makes such siblings exclusive, so
    // checking one clears the others although they sit in different rows.
    byPattern_->setChecked(true);

    auto* patternRow = new QHBoxLayout;
    patternRow->addWidget(byPattern_);
    patternRow->addWidget(pattern_);
    patternRow->addWidget(count_);
    patternRow->addStretch();
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(byTest_);
    testRow->addWidget(testOperation_);
    testRow->addWidget(testDigits_);
    testRow->addWidget(testSize_);
    testRow->addStretch();

    QPushButton* start = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("PracticeChoice", "開始"));
    start->setDefault(true);
    QPushButton* cancel = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("PracticeChoice", "取消"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("PracticeChoice", "練習甚麼？學生在方格上寫答案，錯了可以看提示。")));
    layout->addLayout(patternRow);
    layout->addWidget(bySet_);
    layout->addLayout(testRow);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // An operation's ways may need more digits to tell apart than the least.
    connect(testOperation_, &QComboBox::currentIndexChanged, this,
            [this] { testDigits_->setMinimum(uf_Tarnby::MinDiagnosticDigits(TestOperation())); });
    // The dialog is closed before the choice is handed over, so whatever onStart does happens
    // without it in the way. Chosen can still read the widgets, since accept only hides them.
    // Without an onStart the button just closes the dialog.
    connect(start, &QPushButton::clicked, this, [this] {
        accept();
        if (onStart) onStart(Chosen());
    });
}

// Run by the constructor, by a change of language and by Offer, since the pattern button's words
// come from op_.
void PracticeChoice::SetCounts()
{
    count_->setSuffix(Tr("PracticeChoice", " 題"));
    testDigits_->setSuffix(Tr("PracticeChoice", " 位數"));
    testSize_->setText(Tr("PracticeChoice", "%1 題，看出學生的算法").arg(uf_Tarnby::kDefaultDiagnosticQuestions));
    // Entries are renamed in place rather than cleared and added again, which keeps the chosen one
    // and sends no index change that would touch the digit range.
    for (int i = 0; i < testOperation_->count(); ++i)
        testOperation_->setItemText(
            i, uf_Tarnby::OperationText(uf_Tarnby::FactsOf(uf_Tarnby::OperationAt(testOperation_->itemData(i).toInt())).name));
    byPattern_->setText(Tr("PracticeChoice", op_->texts.byPattern));
}

uf_Tarnby::TOperation PracticeChoice::TestOperation() const
{
    return uf_Tarnby::OperationAt(testOperation_->currentData().toInt());
}

void PracticeChoice::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        SetCounts();
    }
    QDialog::changeEvent(event);
}

void PracticeChoice::Offer(const QStringList& patterns, const QString& current, int setQuestions, int digits,
                           uf_Tarnby::TOperation op)
{
    op_ = op;
    SetCounts();
    // An operation without known wrong ways is not in the list and findData gives -1; the test
    // then keeps the operation it had.
    if (const int offered = testOperation_->findData(OperationIndex(op)); offered >= 0)
        testOperation_->setCurrentIndex(offered);
    // Each pattern as the teacher reads it, the pattern itself as the choice's.
    pattern_->clear();
    for (const QString& pattern : patterns) pattern_->addItem(uf_Tarnby::PatternCaption(op, pattern), pattern);
    // indexOf gives -1 for a pattern that is not in the list, and the max turns that into the
    // first entry. With no patterns at all nothing is chosen, and Chosen returns an empty pattern.
    pattern_->setCurrentIndex(std::max(0, int(patterns.indexOf(current))));
    bySet_->setText(setQuestions > 0 ? Tr("PracticeChoice", "題組視窗的 %1 題").arg(setQuestions)
                                     : Tr("PracticeChoice", "題組視窗的題目（未有題組）"));
    bySet_->setEnabled(setQuestions > 0);
    // A disabled button can stay checked, so a set chosen last time and since emptied would still
    // be what Chosen reports.
    if (!bySet_->isEnabled() && bySet_->isChecked()) byPattern_->setChecked(true);
    // Set after the operation, because a change of operation moves the spin box's minimum and
    // could push a value set earlier.
    testDigits_->setValue(std::clamp(digits, uf_Tarnby::MinDiagnosticDigits(op), uf_Tarnby::kMaxDiagnosticDigits));
}

// Fills every field whatever the source is; the receiver reads those that belong to the source.
PracticeChoice::Choice PracticeChoice::Chosen() const
{
    Choice c;
    c.source = bySet_->isChecked() ? Source::Set : byTest_->isChecked() ? Source::Diagnostic : Source::Pattern;
    c.pattern = pattern_->currentData().toString();
    c.count = count_->value();
    c.digits = testDigits_->value();
    c.operation = TestOperation();
    return c;
}

}  // namespace tarnby
