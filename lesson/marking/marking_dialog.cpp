/*
 * Marks one pupil's paper at a time and gathers the results in a class table. Questions come from
 * a file or a generated diagnostic test into answers_, and the question table is drawn from it.
 * Typing in the answer column goes through itemChanged into answers_, and Remark then redraws
 * marks, methods and diagnosis, with filling_ set so that its own writes are not taken for typing.
 * Code that changes answers_ must call Remark afterwards, just as a change to class_ needs
 * ShowClass. sourceText_ is kept as a function so that a language change can word the source line
 * afresh.
 */
#include "marking_dialog.h"
#include "lesson/operations/operation_list.h"

#include "lesson/diagnosis/answers_file.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/interface/dialog_parts.h"
#include "lesson/interface/file_failure_text.h"
#include "lesson/interface/file_kinds.h"
#include "lesson/interface/interface_text.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// Read when a dialog opens: in the language in force then.
QString OpenFilter() { return Tr("MarkingDialog", "題組或答案 (*.txt);;所有檔案 (*)"); }
// Holds no translated words, so unlike OpenFilter it can be built once, before a language is
// chosen.
const QString kCsvFilter = QString::fromUtf8("CSV (*.csv)");

constexpr int kMinimumWidth = 600;  // the four columns and the diagnosis without squeezing
// A paper of ten questions is marked in one view, on a 1024 x 768 screen too.
constexpr int kQuestionsInView = 10;
constexpr int kClassRowsInView = 2;

// The order is that of the headings in SetHeadings; kColumnCount stays last so that it equals the
// number of columns.
enum Column { kQuestionColumn, kAnswerColumn, kMarkColumn, kMethodColumn, kColumnCount };

// The questions that show the diagnosis, pale behind their lines; no red
// anywhere: the window marks, it does not scold.
const QColor kEvidenceMark(255, 255, 166);  // the grid's yellow, pale on white

// The question table leaves editing on for its answer column, so every other cell has to refuse it
// by its own flags. The table owns the item once it is set.
QTableWidgetItem* Fixed(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Indexes count from 0 and the table's row numbers from 1: {0, 3} becomes "1、4", which the teacher
// can find beside the rows.
QString QuestionNumbers(const std::vector<std::size_t>& indexes)
{
    QStringList numbers;
    for (std::size_t i : indexes) numbers += QString::number(i + 1);
    return numbers.join(Tr("MarkingDialog", "、"));
}

// One operation's diagnosis in a line: the way named with its evidence, the
// right way, or unclear.
QString DiagnosisText(const TDiagnosis& d)
{
    const int right = d.explained[std::size_t(TMethod::Correct)];
    if (!d.method)
        return Tr("MarkingDialog", "診斷：未能確定（已作答 %1 題，答對 %2 題；沒有一個做法解釋超過一半的答案）。可以出一份診斷測驗再看。")
            .arg(d.answered)
            .arg(right);
    if (*d.method == TMethod::Correct)
        return Tr("MarkingDialog", "診斷：做法正確（已作答 %1 題，答對 %2 題）。").arg(d.answered).arg(right);
    // With 10 answered, 7 explained and evidence {1, 4}, the line gives 10, 7 and questions 2 and
    // 5. The numbered places let a translation put them in another order.
    return Tr("MarkingDialog", "診斷：%1（已作答 %2 題，這個做法解釋了其中 %3 題；見第 %4 題）。")
        .arg(Tr("ErrorCatalogue", Entry(*d.method).name))
        .arg(d.answered)
        .arg(d.explained[std::size_t(*d.method)])
        .arg(QuestionNumbers(d.evidence));
}

}  // namespace

// Depends on the mark first: a right, blank or unreadable answer has no place to stop at. A method
// that explains the answer is asked before the digits are compared, since its departure says what
// was done and not just where the result differs.
std::optional<TDeparture> WhereAstray(const MarkedAnswers& answers, std::size_t i)
{
    // The dereference of the answer further down relies on this: only an answer marked Wrong gets
    // past.
    if (answers.MarkOf(i) != MarkedAnswers::Mark::Wrong) return std::nullopt;
    const TQuestion& q = answers.Answers()[i].question;
    if (const auto method = answers.MethodOf(i)) return FirstDeparture(*method, q);
    // The walkthrough stops at a column: a digit beyond the highest counts there.
    const int column = std::min(*FirstWrongColumn(q, *answers.Answers()[i].answer), DigitCount(q) - 1);
    // For a question of three digits the last column is 2, so a first wrong digit in column 3 is
    // reported at 2.
    return TDeparture{column, Tr("MarkingDialog", "從這一位起，答案不對了")};
}

MarkingDialog::MarkingDialog(std::function<std::uint32_t()> seedSource, QWidget* parent)
    : QDialog(parent), seedSource_(std::move(seedSource))
{
    // texts_ is given the untranslated caption, here and below, so that Retranslate can look it up
    // again after a language change.
    texts_.KeepTitle(this, QT_TRANSLATE_NOOP("MarkingDialog", "批改"));
    setMinimumWidth(kMinimumWidth);
    source_ = new QLabel(Tr("MarkingDialog", "先開啟題組或答案檔，或出一份診斷測驗。"), this);
    source_->setFont(DialogFont(16));
    source_->setWordWrap(true);
    // A diagnostic test's source takes two lines: room for them from the start.
    source_->setMinimumHeight(2 * source_->fontMetrics().lineSpacing());

    QPushButton* open = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "開啟題組或答案…"));
    auto* digitsCaption = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("MarkingDialog", "診斷測驗："));
    operation_ = new QComboBox(this);
    operation_->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // its names' widths differ by language
    // A test tells wrong ways apart: only an operation with some known has one.
    for (const TOperation op : Operations())
        if (HasWrongWays(op)) operation_->addItem(OperationText(FactsOf(op).name), OperationIndex(op));
    digits_ = new QSpinBox(this);
    // The widest range for a start; choosing another operation resets the minimum below, and the
    // spin box then lifts a value that has become too small.
    digits_->setRange(kMinDiagnosticDigits, kMaxDiagnosticDigits);
    digits_->setValue(kDefaultDiagnosticDigits);
    digits_->setSuffix(Tr("MarkingDialog", " 位數"));
    QPushButton* makeTest = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "出題"));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(open);
    sourceRow->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{digitsCaption, operation_, digits_, makeTest}) sourceRow->addWidget(w);

    auto* pupilCaption = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("MarkingDialog", "學生（姓名或學號）："));
    pupil_ = new QLineEdit(this);
    pupil_->setMaxLength(40);
    auto* pupilRow = new QHBoxLayout;
    pupilRow->addWidget(pupilCaption);
    pupilRow->addWidget(pupil_, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{digitsCaption, operation_, digits_, pupilCaption, pupil_})
        w->setFont(DialogFont(16));

    table_ = new QTableWidget(0, kColumnCount, this);
    // The font is set before the row height is measured from fontMetrics; the other way round,
    // rows would be sized for the default font.
    table_->setFont(DialogFont(18));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows as tall as their text needs, no taller: ten of them in view.
    const int rowHeight = table_->fontMetrics().height() + 6;
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Header, ten rows and the frame at top and bottom: with a header of 34, rows of 30 and a
    // frame of 1 that is 34 + 300 + 2 = 336.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() + kQuestionsInView * rowHeight +
                             2 * table_->frameWidth());

    diagnosis_ = new QLabel(this);
    diagnosis_->setFont(DialogFont(18));
    diagnosis_->setWordWrap(true);
    // Room for two lines from the start: the window does not jump as answers come.
    diagnosis_->setMinimumHeight(2 * diagnosis_->fontMetrics().lineSpacing());

    QPushButton* show = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "在課堂上示範這一題"));
    show->setToolTip(Tr("MarkingDialog", "在方格上播放這一題，停在學生開始出錯的那一位（Ctrl+M 回到批改）"));
    QPushButton* clear = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "清除答案"));
    QPushButton* add = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "加入全班表"));
    auto* markRow = new QHBoxLayout;
    for (QPushButton* b : {show, clear}) markRow->addWidget(b);
    markRow->addStretch();
    markRow->addWidget(add);

    classView_ = new QTableWidget(0, 4, this);
    // Writes to both tables, so it can run only once classView_ exists, and it comes before the
    // header's height is read below.
    SetHeadings();
    classView_->setFont(DialogFont(16));
    classView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    classView_->horizontalHeader()->setStretchLastSection(true);
    // No cell here is typed in, so editing is switched off for the whole view.
    classView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int classRowHeight = classView_->fontMetrics().height() + 6;
    classView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    classView_->verticalHeader()->setDefaultSectionSize(classRowHeight);
    classView_->setMinimumHeight(classView_->horizontalHeader()->sizeHint().height() +
                                 kClassRowsInView * classRowHeight + 2 * classView_->frameWidth());
    QPushButton* saveClass = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "儲存全班表…"));
    QPushButton* clearClass = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "清除全班表"));
    QPushButton* close = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("MarkingDialog", "關閉"));
    auto* classRow = new QHBoxLayout;
    for (QPushButton* b : {saveClass, clearClass}) classRow->addWidget(b);
    classRow->addStretch();
    classRow->addWidget(close);

    status_ = new QLabel(this);
    status_->setFont(DialogFont(16));
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addWidget(source_);
    layout->addLayout(pupilRow);
    // Spare height is shared two to one between the questions and the class table.
    layout->addWidget(table_, 2);
    layout->addWidget(diagnosis_);
    layout->addLayout(markRow);
    layout->addWidget(classView_, 1);
    layout->addLayout(classRow);
    layout->addWidget(status_);

    connect(open, &QPushButton::clicked, this, [this] { AskOpen(); });
    connect(makeTest, &QPushButton::clicked, this, [this] { MakeDiagnosticTest(); });
    // An operation's ways may need more digits to tell apart than the least.
    connect(operation_, &QComboBox::currentIndexChanged, this,
            [this] { digits_->setMinimum(MinDiagnosticDigits(TestOperation())); });
    // Filling the table raises this signal too. Without the filling_ test Remark would feed its
    // own writes back into answers_ and call itself again. A typed answer redraws every row,
    // because one answer can change the diagnosis and so the evidence marked elsewhere.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != kAnswerColumn) return;
        answers_.SetAnswer(std::size_t(item->row()), item->text());
        Remark();
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ShowInLesson(row); });
    // With no row chosen currentRow is -1, which ShowInLesson ignores.
    connect(show, &QPushButton::clicked, this, [this] { ShowInLesson(table_->currentRow()); });
    connect(clear, &QPushButton::clicked, this, [this] {
        answers_.ClearAnswers();
        pupil_->clear();
        Remark();
    });
    connect(add, &QPushButton::clicked, this, [this] { AddToClass(); });
    connect(saveClass, &QPushButton::clicked, this, [this] { AskSaveClass(); });
    connect(clearClass, &QPushButton::clicked, this, [this] {
        class_.Clear();
        ShowClass();
    });
    // Closing only hides the window; the questions, answers and class table stay as long as the
    // dialog object does.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    Remark();
}

void MarkingDialog::SetQuestions(const std::vector<TQuestion>& questions, std::function<QString()> source)
{
    answers_.SetQuestions(questions);
    sourceText_ = std::move(source);
    source_->setText(sourceText_ ? sourceText_() : QString());
    Remark();
}

// A file that cannot be read changes nothing but the status line: the return comes before answers_
// is touched, so the paper being marked stays.
QString MarkingDialog::OpenFile(const QString& path)
{
    const TAnswersParse parse = LoadAnswers(path);
    if (parse.fault != TSetFault::None) {
        const QString why = DescribeAnswersFault(parse);
        Say(why, true);
        return why;
    }
    std::vector<TQuestion> questions;
    for (const TPupilAnswer& a : parse.answers) questions.push_back(a.question);
    // The questions go in first, because each answer is then set by its question's index.
    // Questions without an answer in the file are left blank.
    answers_.SetQuestions(questions);
    for (std::size_t i = 0; i < parse.answers.size(); ++i)
        if (const auto& answer = parse.answers[i].answer) answers_.SetAnswer(i, QString::number(*answer));
    // Keeps the file name by value and translates the words in front of it at each call, so the
    // line follows the interface's language.
    sourceText_ = [name = QFileInfo(path).fileName()] { return Tr("MarkingDialog", "題目：") + name; };
    source_->setText(sourceText_());
    Say({}, false);
    Remark();
    return {};
}

void MarkingDialog::MakeDiagnosticTest()
{
    const int digits = digits_->value();
    const TOperation op = TestOperation();
    const std::uint32_t seed = seedSource_();
    // The qualified name is needed: inside the class the plain one finds this method, which hides
    // the function that makes the test.
    const auto test = uf_Tarnby::MakeDiagnosticTest(digits, kDefaultDiagnosticQuestions, seed, op);
    if (!test) {
        Say(Tr("MarkingDialog", "這次出不到診斷測驗，請再按一次「出題」。"), true);
        return;
    }
    // The lambda outlives test, so it takes the number of questions by value. Digits, count and
    // seed are filled into the source line anew at each call.
    SetQuestions(test->questions, [digits, count = test->questions.size(), seed, op] {
        return Tr("MarkingDialog", op->diagnosis->markingOrigin).arg(digits).arg(count).arg(seed);
    });
    Say({}, false);
}

// The operation must be one the list offers; for any other findData gives -1 and nothing stays
// chosen.
void MarkingDialog::SetTestOperation(TOperation op) { operation_->setCurrentIndex(operation_->findData(OperationIndex(op))); }

TOperation MarkingDialog::TestOperation() const { return OperationAt(operation_->currentData().toInt()); }

// Setting the cell's text raises itemChanged, so the answer takes the same way as one typed by
// hand. A row that is not there is ignored.
void MarkingDialog::TypeAnswer(int i, const QString& text)
{
    if (QTableWidgetItem* item = table_->item(i, kAnswerColumn)) item->setText(text);
}

void MarkingDialog::SetHeadings()
{
    table_->setHorizontalHeaderLabels({Tr("MarkingDialog", "題目"), Tr("MarkingDialog", "學生的答案"),
                                       Tr("MarkingDialog", "對錯"), Tr("MarkingDialog", "做法")});
    classView_->setHorizontalHeaderLabels({Tr("MarkingDialog", "學生"), Tr("MarkingDialog", "診斷"),
                                           Tr("MarkingDialog", "答對"), Tr("MarkingDialog", "作答")});
}

void MarkingDialog::showEvent(QShowEvent* event)
{
    // As tall as it asks, never taller than the screen it opens on: the
    // questions' table gets what is left after the rest.
    if (const QScreen* shownOn = screen()) {
        // What the screen leaves free, less the title bar and borders as far as they are known
        // now.
        const QSize room = shownOn->availableGeometry().size() - (frameGeometry().size() - size());
        // The order decides which limit wins: grow to the size hint, cut to the screen, then keep
        // the layout's minimum. A hint 800 high with room for 738 gives 738, but a minimum of 760
        // would still give 760.
        resize(size().expandedTo(sizeHint()).boundedTo(room).expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
}

void MarkingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        digits_->setSuffix(Tr("MarkingDialog", " 位數"));
        // Only the names are replaced. The operation's index in the item data stays, so the choice
        // survives the change of language.
        for (int i = 0; i < operation_->count(); ++i)
            operation_->setItemText(i, OperationText(FactsOf(OperationAt(operation_->itemData(i).toInt())).name));
        SetHeadings();
        // The marks, the ways, the diagnosis and where the questions came from.
        if (sourceText_) source_->setText(sourceText_());
        Remark();
        ShowClass();
    }
    QDialog::changeEvent(event);
}

// Redraws the question table and the diagnosis from answers_. It may run inside itemChanged for a
// cell of this very table, which is why the answer cells are reused and not replaced.
void MarkingDialog::Remark()
{
    filling_ = true;
    const int rows = int(answers_.Count());
    table_->setRowCount(rows);
    const std::vector<TDiagnosis> each = answers_.Diagnoses();
    // One flag per row, gathered from every diagnosis, so a row is marked whichever operation it
    // is evidence for.
    std::vector<bool> evidence(std::size_t(rows), false);
    for (const TDiagnosis& d : each)
        for (std::size_t i : d.evidence) evidence[i] = true;
    for (int r = 0; r < rows; ++r) {
        const auto i = std::size_t(r);
        const TPupilAnswer& a = answers_.Answers()[i];
        // Spaces the signs out for reading, and the hyphen becomes a true minus: "52-17" is shown
        // as "52 − 17".
        table_->setItem(r, kQuestionColumn, Fixed(QuestionText(a.question).replace(QLatin1Char('+'), U(" + ")).replace(QLatin1Char('-'), U(" − "))));
        // A new item here would lose the text as typed, and could delete the item whose change is
        // still being signalled.
        QTableWidgetItem* typed = table_->item(r, kAnswerColumn);
        if (!typed) {
            typed = new QTableWidgetItem;
            table_->setItem(r, kAnswerColumn, typed);
        }
        // The cell shows the answer marked: another file's answer replaces it,
        // while the teacher's own typing ("０１１５") stays as typed.
        if (a.answer && ReadTypedAnswer(typed->text()).answer != a.answer) typed->setText(QString::number(*a.answer));
        // Emptied only when there is nothing unreadable in it: text that could not be read stays,
        // so the teacher can see and correct it.
        if (!a.answer && answers_.Readable(i)) typed->setText({});
        QString mark, method;
        switch (answers_.MarkOf(i)) {
        case MarkedAnswers::Mark::Right: mark = Tr("MarkingDialog", "對"); break;
        case MarkedAnswers::Mark::Wrong:
            mark = Tr("MarkingDialog", "錯");
            if (const auto m = answers_.MethodOf(i)) method = Tr("ErrorCatalogue", Entry(*m).name);
            else method = Tr("MarkingDialog", "不是表中的做法");
            break;
        // Blank covers two cases: nothing typed gets no mark, while text that is not a number is
        // said to be unreadable.
        case MarkedAnswers::Mark::Blank: mark = answers_.Readable(i) ? QString() : Tr("MarkingDialog", "看不懂"); break;
        }
        table_->setItem(r, kMarkColumn, Fixed(mark));
        table_->setItem(r, kMethodColumn, Fixed(method));
        // All four cells exist by now, so item() is not null. The empty brush takes away a mark
        // left from an earlier pass.
        for (int c = 0; c < kColumnCount; ++c)
            table_->item(r, c)->setBackground(evidence[i] ? QBrush(kEvidenceMark) : QBrush());
    }
    // Typing counts again from here; left set, it would make the handler ignore every answer.
    filling_ = false;

    // A paper of both operations is a diagnosis for each, under its name.
    QStringList lines;
    for (const TDiagnosis& d : each) {
        // An operation with no answers yet gets no line, though it still counts in each.size(), so
        // the other one keeps its name in front.
        if (d.answered == 0) continue;
        const QString line = DiagnosisText(d);
        lines += each.size() > 1 ? Tr("MarkingDialog", "【%1】").arg(OperationText(FactsOf(d.operation).name)) + line : line;
    }
    // The hint needs questions to answer: with an empty table the label stays empty.
    diagnosis_->setText(lines.isEmpty() && rows ? Tr("MarkingDialog", "輸入學生的答案，就會逐題批改。") : lines.join(QLatin1Char('\n')));
}

void MarkingDialog::ShowInLesson(int i)
{
    if (i < 0 || i >= int(answers_.Count()) || !onShow) return;
    onShow(answers_.Answers()[std::size_t(i)].question, WhereAstray(answers_, std::size_t(i)));
}

// One pupil can give several rows, and all of them are added before the class table is redrawn.
// With no rows nothing is cleared, so the name typed stays.
void MarkingDialog::AddToClass()
{
    const QString pupil = pupil_->text().trimmed();
    const std::vector<TPupilRow> rows = PupilRows(pupil, answers_.Answers());
    if (rows.empty()) {
        Say(Tr("MarkingDialog", "這位學生還沒有答案。"), true);
        return;
    }
    for (const TPupilRow& row : rows) class_.Add(row);
    ShowClass();
    Say(Tr("MarkingDialog", "已加入全班表：") + (pupil.isEmpty() ? Tr("MarkingDialog", "（沒有名字）") : pupil), false);
    // Ready for the next pupil's answers to the same questions.
    answers_.ClearAnswers();
    pupil_->clear();
    Remark();
}

void MarkingDialog::ShowClass()
{
    const std::vector<TPupilRow> rows = class_.ByDiagnosis();
    // With no rows the lambda is not called, so front() is not reached on an empty list. Comparing
    // with the first row is enough: if none differs from it, all are of one operation.
    const bool bothOperations = std::any_of(rows.begin(), rows.end(), [&rows](const TPupilRow& row) {
        return row.diagnosis.operation != rows.front().diagnosis.operation;
    });
    classView_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TPupilRow& row = rows[std::size_t(r)];
        classView_->setItem(r, 0, Fixed(row.pupil));
        // The operation named where the table holds both.
        const QString name = DiagnosisName(row.diagnosis);
        classView_->setItem(r, 1, Fixed(bothOperations ? Tr("MarkingDialog", "【%1】").arg(OperationText(FactsOf(row.diagnosis.operation).name)) + name : name));
        classView_->setItem(r, 2, Fixed(QString::number(row.right)));
        // Answered out of asked: 8 answers to a paper of 10 read "8 / 10".
        classView_->setItem(r, 3, Fixed(QStringLiteral("%1 / %2").arg(row.diagnosis.answered).arg(row.questions)));
    }
}

QString MarkingDialog::SaveClassTable(const QString& path)
{
    // Only a file that was there can have stayed as it was.
    const bool hadFile = QFileInfo(path).isFile();
    // A failure tests as true, so this branch is the unsuccessful save.
    if (const platform::FileFailure failure = class_.Save(path)) {
        const QString why = DescribeFileFailure(failure);
        Say((hadFile ? Tr("MarkingDialog", "無法儲存全班表，原有的檔案不變：")
                     : Tr("MarkingDialog", "無法儲存全班表，沒有寫入任何檔案：")) +
                why,
            true);
        return why;
    }
    Say(Tr("MarkingDialog", "已儲存全班表：") + path, false);
    return {};
}

// Text and colour are set together, so the red of an earlier fault does not linger. An empty text
// clears the line.
void MarkingDialog::Say(const QString& text, bool fault)
{
    status_->setText(text);
    status_->setStyleSheet(fault ? QStringLiteral("color: #c00000") : QStringLiteral("color: navy"));
}

void MarkingDialog::AskOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, Tr("MarkingDialog", "開啟題組或答案"),
                                                      places_.Start(kSetFiles, {}), OpenFilter());
    if (path.isEmpty()) return;
    // Remembered before the file is read, so the next dialog starts from this choice even if the
    // file turns out to be faulty.
    places_.Used(kSetFiles, path);
    // The returned text can be dropped: OpenFile has already put it in the status line.
    OpenFile(path);
}

void MarkingDialog::AskSaveClass()
{
    // Tested before the file dialog, so the teacher is not asked for a name when there is nothing
    // to save.
    if (class_.Empty()) {
        Say(Tr("MarkingDialog", "全班表還是空的。"), true);
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, Tr("MarkingDialog", "儲存全班表"),
                                                      places_.Start(kClassTableFiles, Tr("MarkingDialog", "全班表.csv")),
                                                      kCsvFilter);
    if (path.isEmpty()) return;
    places_.Used(kClassTableFiles, path);
    SaveClassTable(path);
}

}  // namespace tarnby
