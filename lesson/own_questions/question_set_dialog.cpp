/*
 * Edits a question set as text and hands it on as a lesson, practice, marking, a file or a
 * worksheet. The text is the source: a change runs Check, which parses it into set_, and the
 * buttons that need a set act on set_. Made patterns and opened files enter through SetText and
 * are parsed like typing. kept_ is the text as last made, opened or saved, and tells OpenFile
 * whether work would be lost. running_ is the set on the grid, marked in the text only while both
 * hold the same questions.
 */
#include "question_set_dialog.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include "lesson/interface/dialog_parts.h"
#include "lesson/interface/file_failure_text.h"
#include "lesson/interface/file_kinds.h"
#include "lesson/interface/interface_text.h"
#include "lesson/worksheet/worksheet.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/paste_safe_text.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// Read when a dialog opens: in the language in force then.
QString SetFilter() { return Tr("QuestionSetDialog", "題組 (*.txt);;所有檔案 (*)"); }
const QString kPdfFilter = QString::fromUtf8("PDF (*.pdf)");

// The question on the grid and the one after it, marked on their lines in
// the text as the grid marks its column: pale, behind the text.
QColor OnWhite(platform::TAlphaColor c, double opacity)
{
    // The colour's own alpha plays no part; opacity alone mixes it with white. At 0.35 a channel
    // of 0 becomes 255 × 0.65 = 165.75, rounded to 166, and one of 255 stays 255. The result is
    // opaque, so its plain #rrggbb name serves in the progress label too.
    const QColor colour = QColor::fromRgba(c);
    auto mix = [&](int channel) { return int(std::lround(255 * (1 - opacity) + channel * opacity)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}
const QColor kNowMark = OnWhite(platform::TAlphaColors::Yellow, 0.35);
const QColor kNextMark = OnWhite(platform::TAlphaColors::Skyblue, 0.3);

// The question lines of a set's text, in order: what is left of a line
// before its comment is a question (the text is a set).
std::vector<QTextBlock> QuestionLines(const QTextDocument& text)
{
    std::vector<QTextBlock> lines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QString line = block.text();
        // "4573+2869 # homework" is cut before the sign and counts as a question; "# homework" is
        // cut to nothing and is passed over. Line i of the result thus belongs to question i of
        // the parsed set.
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0) line.truncate(hash);
        if (!NormalizeEntry(line).isEmpty()) lines.push_back(block);
    }
    return lines;
}

// The patterns offered in a fresh window, in the lesson's field.
const char* const kOfferedPatterns = "011, 110";
// Both begin with 0, as MakeFromPatterns asks of a borrow pattern: the highest column has no
// column to borrow from.
const char* const kOfferedBorrows = "001, 011";

QStringList PatternsIn(const QString& text)
{
    QString t = NormalizeEntry(text);
    // Commas typed with a Chinese input method, whatever the interface's language.
    t.replace(QString::fromUtf8("、"), QStringLiteral(",")).replace(QString::fromUtf8("，"), QStringLiteral(","));
    // "011、110，" gives 011 and 110: the empty piece after the last comma is dropped. Whether a
    // piece is a pattern is judged by the caller.
    return t.split(QLatin1Char(','), Qt::SkipEmptyParts);
}
}  // namespace

void SetUpWorksheetPrinter(QPrinter& printer, const TQuestionSet& set)
{
    // Full page with no margins puts the painter's origin at the corner of the paper, not of the
    // printable area.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(WorksheetTitle(set));
}

// The seed source is called during construction for the first seed, so it must not be empty. The
// parameter has been moved from by then; the body uses the member.
QuestionSetDialog::QuestionSetDialog(std::function<std::uint32_t()> seedSource, QWidget* parent)
    : QDialog(parent), seedSource_(std::move(seedSource))
{
    texts_.KeepTitle(this, QT_TRANSLATE_NOOP("QuestionSetDialog", "題組"));
    auto* help = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("QuestionSetDialog", "每行一題，例如「4573+2869」；「#」之後是備註。"));
    help->setFont(DialogFont(16));
    text_ = new platform::PasteSafeTextEdit(this);
    text_->setFont(platform::MakeFont(U(platform::FontNames::InkFree), 22));
    text_->setMinimumSize(300, 120);  // a small screen shrinks the text, never the fields
    progress_ = new QLabel(this);
    progress_->setFont(DialogFont(18));
    progress_->setWordWrap(true);
    progress_->setTextFormat(Qt::RichText);
    progress_->setVisible(false);

    // Made from patterns: "12 questions of 011 and 110", the seed shown so the set can be made again.
    auto* patternsCaption = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("QuestionSetDialog", "進位："));
    patterns_ = new QLineEdit(QString::fromLatin1(kOfferedPatterns), this);
    auto* borrowsCaption = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("QuestionSetDialog", "退位："));
    borrows_ = new QLineEdit(this);
    auto* countCaption = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("QuestionSetDialog", "題數："));
    count_ = new QSpinBox(this);
    count_->setRange(1, kMaxSetQuestions);
    count_->setValue(12);
    auto* seedCaption = texts_.Keep(new QLabel(this), QT_TRANSLATE_NOOP("QuestionSetDialog", "種子："));
    seed_ = new QLineEdit(QString::number(seedSource_()), this);
    // Ten characters hold the largest seed, 4294967295, but also larger numbers such as
    // 9999999999, so MakeFromPatterns still checks the range.
    seed_->setMaxLength(10);
    QPushButton* newSeed = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "新種子"));
    QPushButton* make = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "造出題組"));
    for (QWidget* w : std::initializer_list<QWidget*>{patternsCaption, patterns_, borrowsCaption, borrows_, countCaption,
                                                      count_, seedCaption, seed_})
        w->setFont(DialogFont(16));
    // Two rows, so the window stays narrower than a small screen.
    auto* patternsRow = new QHBoxLayout;
    patternsRow->addWidget(patternsCaption);
    patternsRow->addWidget(patterns_, 1);
    patternsRow->addWidget(borrowsCaption);
    patternsRow->addWidget(borrows_, 1);
    auto* makeRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{countCaption, count_, seedCaption, seed_, newSeed})
        makeRow->addWidget(w);
    makeRow->addStretch();
    makeRow->addWidget(make);

    status_ = new QLabel(this);
    status_->setFont(DialogFont(16));
    status_->setWordWrap(true);

    QPushButton* open = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "開啟…"));
    QPushButton* save = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "儲存…"));
    QPushButton* pdf = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "工作紙 PDF…"));
    QPushButton* print = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "列印…"));
    QPushButton* mark = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "批改…"));
    QPushButton* practise = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "學生練習"));
    start_ = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "開始"));
    start_->setDefault(true);
    QPushButton* close = texts_.Keep(DialogButton(QString(), this), QT_TRANSLATE_NOOP("QuestionSetDialog", "關閉"));
    // Check turns these on and off together. A new button that acts on set_ belongs here; open and
    // close stay usable without a set.
    needSet_ = {save, pdf, print, mark, practise, start_};
    auto* fileRow = new QHBoxLayout;
    for (QPushButton* b : {open, save, pdf, print, mark, practise}) fileRow->addWidget(b);
    fileRow->addStretch();
    fileRow->addWidget(start_);
    fileRow->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(progress_);
    layout->addWidget(text_, 1);
    layout->addLayout(patternsRow);
    layout->addLayout(makeRow);
    layout->addWidget(status_);
    layout->addLayout(fileRow);

    connect(text_, &QPlainTextEdit::textChanged, this, [this] { Check(); });
    connect(newSeed, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(seedSource_())); });
    connect(make, &QPushButton::clicked, this, [this] { MakeFromPatterns(); });
    connect(open, &QPushButton::clicked, this, [this] { AskOpen(); });
    connect(save, &QPushButton::clicked, this, [this] { AskSave(); });
    connect(pdf, &QPushButton::clicked, this, [this] { AskWorksheet(); });
    connect(print, &QPushButton::clicked, this, [this] { AskPrint(); });
    connect(practise, &QPushButton::clicked, this, [this] {
        if (!set_ || !onPractise) return;
        hide();  // the class looks at the grid
        onPractise(*set_);
    });
    connect(mark, &QPushButton::clicked, this, [this] {
        if (set_ && onMark) onMark(*set_);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(start_, &QPushButton::clicked, this, [this] {
        if (!set_) return;
        // Runs while the window is still open; the set is handed over by reference, so a receiver
        // that needs it later keeps a copy.
        if (onStart) onStart(*set_);
        accept();
    });
    // Held as a function so that the question can be answered without a message box; OpenFile
    // replaces the text unasked when it is empty.
    confirmReplace = [this] {
        QMessageBox box(QMessageBox::Question, Tr("QuestionSetDialog", "開啟題組"),
                        Tr("QuestionSetDialog", "輸入的題目還沒有儲存，開啟檔案會取代它們。要取代嗎？"),
                        QMessageBox::NoButton, this);
        QPushButton* replace = box.addButton(Tr("QuestionSetDialog", "取代"), QMessageBox::AcceptRole);
        box.addButton(Tr("QuestionSetDialog", "取消"), QMessageBox::RejectRole);
        box.exec();
        // Only a press on the replace button counts as consent: cancelling or closing the box
        // keeps the text.
        return box.clickedButton() == replace;
    };
    // The text is still empty: this turns off the buttons that need a set and shows the first
    // hint.
    Check();
}

void QuestionSetDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        // The status line is written afresh, so a message such as the saved path gives way to the
        // count.
        Check();  // the count or what is wrong, in the new language
    }
    QDialog::changeEvent(event);
}

void QuestionSetDialog::showEvent(QShowEvent* event)
{
    // Qt opens a window at no more than two thirds of a small screen, which
    // squeezed the fields: the window gets its whole width, and never more
    // than the screen it opens on (the text gives up its lines first).
    if (const QScreen* shownOn = screen()) {
        // The screen's free area less the window's own frame, since resize sets the size without
        // the frame.
        const QSize room = shownOn->availableGeometry().size() - (frameGeometry().size() - size());
        // The steps apply in order: a width of 500 with a hint of 900, room for 800 and a minimum
        // of 700 goes to 900, then 800, and stays 800.
        resize(size().expandedTo(sizeHint()).boundedTo(room).expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
}

// Replaces the whole text. textChanged runs Check before this returns, so set_ already matches the
// new text for the caller.
void QuestionSetDialog::SetText(const QString& text) { text_->setPlainText(text); }
QString QuestionSetDialog::Text() const { return text_->toPlainText(); }

void QuestionSetDialog::Say(const QString& text, bool fault)
{
    status_->setStyleSheet(fault ? QStringLiteral("color: #c00000") : QStringLiteral("color: navy"));
    status_->setText(text);
}

// Positions count from 1. A null set, or a position outside 1 to the number of questions, means
// that no set is running and clears the marks.
void QuestionSetDialog::ShowProgress(const TQuestionSet* running, int position)
{
    running_.reset();
    if (running && position >= 1 && position <= int(running->questions.size())) running_ = *running;
    position_ = running_ ? position : 0;
    MarkProgress();
    // The question on the grid in sight when the window opens.
    const std::vector<QTextBlock> lines = QuestionLines(*text_->document());
    // The cursor moves only when the text holds the running set's questions; otherwise the teacher
    // is writing another set and keeps their place.
    if (running_ && set_ && set_->questions == running_->questions && position_ <= int(lines.size())) {
        text_->setTextCursor(QTextCursor(lines[std::size_t(position_ - 1)]));
        text_->ensureCursorVisible();
    }
}

// Shows the running set in two places: the label names the present and the next question whatever
// the text holds, while the lines are marked only if the text is that set. Relies on position_
// being within the set whenever running_ is filled, which ShowProgress sees to.
void QuestionSetDialog::MarkProgress()
{
    QList<QTextEdit::ExtraSelection> marks;
    if (!running_) {
        progress_->setVisible(false);
        // An empty list takes away the marks of the set that ran before.
        text_->setExtraSelections(marks);
        return;
    }
    const std::vector<TQuestion>& questions = running_->questions;
    // The label reads rich text, so the words are escaped before they go into the span.
    auto marked = [](const QString& text, const QColor& colour) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
            .arg(colour.name(), text.toHtmlEscaped());
    };
    QString said = marked(Tr("QuestionSetDialog", "現在：第 %1 題　%2")
                              .arg(position_)
                              .arg(QuestionText(questions[std::size_t(position_ - 1)])),
                          kNowMark);
    // position_ counts from 1 and the vector from 0, so questions[position_] is the next one: at 3
    // of 6 the present question is entry 2 and the next entry 3. At 6 of 6 there is no next.
    if (position_ < int(questions.size()))
        said += Tr("QuestionSetDialog", "　") +
                marked(Tr("QuestionSetDialog", "下一題：") + QuestionText(questions[std::size_t(position_)]), kNextMark);
    else
        said += Tr("QuestionSetDialog", "　這是最後一題");
    progress_->setText(said);
    progress_->setVisible(true);
    // The lines are marked only while the text is the running set.
    if (set_ && set_->questions == questions) {
        const std::vector<QTextBlock> lines = QuestionLines(*text_->document());
        for (int at : {position_, position_ + 1}) {
            // At the last question position_ + 1 has no line, and only the present one is marked.
            if (at > int(lines.size())) break;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(lines[std::size_t(at - 1)]);
            mark.format.setBackground(at == position_ ? kNowMark : kNextMark);
            // With no text selected in the cursor, this property spreads the background over the
            // line's whole width.
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            marks.push_back(mark);
        }
    }
    text_->setExtraSelections(marks);
}

// The one place where set_ is written. After it, set_ holds the parsed text or nothing, the
// buttons follow, and the status line tells the count, a hint for an empty text, or the fault in
// red.
void QuestionSetDialog::Check()
{
    const TSetParse parse = ParseQuestionSet(Text().toUtf8());
    set_ = parse.set;
    for (QPushButton* b : std::as_const(needSet_)) b->setEnabled(set_.has_value());
    if (set_)
        Say(Tr("QuestionSetDialog", "共 %1 題。").arg(set_->questions.size()), false);
    else if (Text().trimmed().isEmpty())
        Say(Tr("QuestionSetDialog", "請輸入題目，或由進位、退位造出，或開啟題組檔。"), false);
    else
        Say(DescribeSetFault(parse), true);
    // An edit can make the text equal to the running set or different from it, so the marks are
    // decided again. Marks do not change the text, so this sends no further textChanged.
    MarkProgress();
}

void QuestionSetDialog::SetOperation(TOperation op)
{
    // setText clears the modified flag, so the offers written below do not count as the teacher's
    // and can be swapped again at the next opening.
    if (patterns_->isModified() || borrows_->isModified()) return;  // the teacher's own patterns stay
    // Every operation but subtraction, multiplication included, gets the carry patterns.
    const bool subtraction = op == kSubtraction;
    patterns_->setText(subtraction ? QString() : QString::fromLatin1(kOfferedPatterns));
    borrows_->setText(subtraction ? QString::fromLatin1(kOfferedBorrows) : QString());
}

// Checks the patterns and the seed before it touches the text, so a refusal leaves the questions
// as they were.
void QuestionSetDialog::MakeFromPatterns()
{
    std::vector<TSetPattern> patterns;
    for (const QString& p : PatternsIn(patterns_->text())) patterns.push_back({kAddition, p});
    // Marks where the borrows begin, as the two kinds are refused in different words. With "011,
    // 110" and "001" the list has three entries and carries is 2: entries 0 and 1 are checked as
    // carries, entry 2 as a borrow.
    const std::size_t carries = patterns.size();
    for (const QString& p : PatternsIn(borrows_->text())) patterns.push_back({kSubtraction, p});
    bool seedOk = false;
    // Read in 64 bits so that a number just too large, such as 4294967296, is still read and then
    // refused by the range check instead of wrapping to 0.
    const qulonglong seed = NormalizeEntry(seed_->text()).toULongLong(&seedOk);
    if (!std::all_of(patterns.begin(), patterns.begin() + std::ptrdiff_t(carries), IsSetPattern)) {
        Say(Tr("QuestionSetDialog", "進位要寫成「011, 110」：每個一至五位，只有 0 和 1。"), true);
        return;
    }
    if (!std::all_of(patterns.begin() + std::ptrdiff_t(carries), patterns.end(), IsSetPattern)) {
        Say(Tr("QuestionSetDialog", "退位要寫成「001, 011」：每個一至五位，只有 0 和 1，最高一位是 0。"), true);
        return;
    }
    // The two checks above pass on an empty list, so it needs its own.
    if (patterns.empty()) {
        Say(Tr("QuestionSetDialog", "請寫下進位或退位，例如「011, 110」。"), true);
        return;
    }
    if (!seedOk || seed > 0xFFFFFFFFull) {
        Say(Tr("QuestionSetDialog", "種子要是 0 至 4294967295 的整數。"), true);
        return;
    }
    SetText(QString::fromUtf8(FormatQuestionSet(MakeQuestionSet(patterns, count_->value(), std::uint32_t(seed)))));
    // Made questions count as kept, so opening a file straight afterwards does not ask. Text() is
    // read back because the comparison in OpenFile is with what the editor returns.
    kept_ = Text();
}

// Returns an empty string when the file is loaded, otherwise the reason. The file is parsed before
// the text is touched, so one that cannot be read changes nothing.
QString QuestionSetDialog::OpenFile(const QString& path)
{
    const TSetParse parse = LoadQuestionSet(path);
    if (!parse.set) {
        const QString why = DescribeSetFault(parse);
        Say(QFileInfo(path).fileName() + Tr("QuestionSetDialog", "：") + why +
                Tr("QuestionSetDialog", "（未載入，原有題目保留。）"),
            true);
        return why;
    }
    // Blank text, or text unchanged since it was last made, opened or saved, is replaced without a
    // question.
    const bool unsaved = Text() != kept_ && !Text().trimmed().isEmpty();
    if (unsaved && confirmReplace && !confirmReplace()) {
        Say(Tr("QuestionSetDialog", "沒有開啟檔案，輸入的題目保留。"), false);
        return Tr("QuestionSetDialog", "沒有開啟檔案。");
    }
    // The editor gets the parsed set written out anew, not the file's own bytes.
    SetText(QString::fromUtf8(FormatQuestionSet(*parse.set)));
    kept_ = Text();
    return {};
}

QString QuestionSetDialog::SaveFile(const QString& path)
{
    // With no set to save, the words in the status line are returned as the reason.
    if (!set_) return status_->text();
    // Only a file that was there can have stayed as it was.
    const bool hadFile = QFileInfo(path).isFile();
    if (const platform::FileFailure failure = SaveQuestionSet(*set_, path)) {
        const QString why = DescribeFileFailure(failure);
        Say((hadFile ? Tr("QuestionSetDialog", "無法儲存，原有的檔案不變：")
                     : Tr("QuestionSetDialog", "無法儲存，沒有寫入任何檔案：")) +
                why,
            true);
        return why;
    }
    // The file is written from set_, but kept_ takes the editor's text, since that is what
    // OpenFile compares.
    kept_ = Text();
    Say(Tr("QuestionSetDialog", "已儲存 %1 題：").arg(set_->questions.size()) + path, false);
    return {};
}

// Leaves kept_ alone: a worksheet cannot be opened again as a set, so the text still counts as
// unsaved.
QString QuestionSetDialog::SaveWorksheet(const QString& path)
{
    if (!set_) return status_->text();
    if (const platform::FileFailure failure = WriteWorksheetPdf(*set_, path)) {
        const QString why = DescribeFileFailure(failure);
        Say(Tr("QuestionSetDialog", "無法儲存工作紙：") + why, true);
        return why;
    }
    Say(Tr("QuestionSetDialog", "已儲存工作紙：") + path, false);
    return {};
}

void QuestionSetDialog::AskOpen()
{
    const QString path =
        QFileDialog::getOpenFileName(this, Tr("QuestionSetDialog", "開啟題組"), places_.Start(kSetFiles, {}),
                                     SetFilter());
    if (path.isEmpty()) return;
    // The place is remembered before loading, so it is kept even when the file turns out to hold
    // no set.
    places_.Used(kSetFiles, path);
    OpenFile(path);
}

void QuestionSetDialog::AskSave()
{
    QString path =
        QFileDialog::getSaveFileName(this, Tr("QuestionSetDialog", "儲存題組"),
                                     places_.Start(kSetFiles, Tr("QuestionSetDialog", "題組.txt")), SetFilter());
    if (path.isEmpty()) return;
    places_.Used(kSetFiles, path);
    SaveFile(path);
}

void QuestionSetDialog::AskWorksheet()
{
    QString path =
        QFileDialog::getSaveFileName(this, Tr("QuestionSetDialog", "儲存工作紙"),
                                     places_.Start(kWorksheetFiles, Tr("QuestionSetDialog", "工作紙.pdf")), kPdfFilter);
    if (path.isEmpty()) return;
    places_.Used(kWorksheetFiles, path);
    // "sums" becomes "sums.pdf", while "sums.PDF" stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    SaveWorksheet(path);
}

void QuestionSetDialog::AskPrint()
{
    if (!set_) return;
    QPrinter printer(QPrinter::HighResolution);
    // Comes before the dialog, which works on this same printer: the teacher's choices there are
    // laid over these settings and hold for the painting.
    SetUpWorksheetPrinter(printer, *set_);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(Tr("QuestionSetDialog", "列印工作紙"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (PaintWorksheet(printer, *set_))
        Say(Tr("QuestionSetDialog", "已送出列印。"), false);
    else
        Say(Tr("QuestionSetDialog", "無法列印。"), true);
}

}  // namespace tarnby
