#include "question_set_dialog.h"

#include "lesson/file_failure_text.h"
#include "lesson/worksheet/worksheet.h"
#include "platform/fonts.h"

#include <QDialogButtonBox>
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
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QFont Chinese(double size) { return platform::MakeFont(U(platform::FontNames::Kai), size); }
const QString kSetFilter = QString::fromUtf8("題組 (*.txt);;所有檔案 (*)");
const QString kPdfFilter = QString::fromUtf8("PDF (*.pdf)");

QPushButton* NewButton(const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(U(caption), parent);
    b->setFont(Chinese(16));
    b->setAutoDefault(false);
    return b;
}

QStringList PatternsIn(const QString& text)
{
    QString t = NormalizeEntry(text);
    t.replace(U("、"), QStringLiteral(",")).replace(U("，"), QStringLiteral(","));
    return t.split(QLatin1Char(','), Qt::SkipEmptyParts);
}
}  // namespace

void SetUpWorksheetPrinter(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(U("加法練習"));
}

QuestionSetDialog::QuestionSetDialog(std::function<std::uint32_t()> seedSource, QWidget* parent)
    : QDialog(parent), seedSource_(std::move(seedSource))
{
    setWindowTitle(U("題組"));
    auto* help = new QLabel(U("每行一題，例如「4573+2869」；「#」之後是備註。"), this);
    help->setFont(Chinese(16));
    text_ = new QPlainTextEdit(this);
    text_->setFont(platform::MakeFont(U(platform::FontNames::InkFree), 22));
    text_->setMinimumSize(420, 260);

    // Made from patterns: "12 questions of 011 and 110", the seed shown so the set can be made again.
    auto* patternsCaption = new QLabel(U("進位："), this);
    patterns_ = new QLineEdit(QStringLiteral("011, 110"), this);
    auto* countCaption = new QLabel(U("題數："), this);
    count_ = new QSpinBox(this);
    count_->setRange(1, kMaxSetQuestions);
    count_->setValue(12);
    auto* seedCaption = new QLabel(U("種子："), this);
    seed_ = new QLineEdit(QString::number(seedSource_()), this);
    seed_->setMaxLength(10);
    QPushButton* newSeed = NewButton("新種子", this);
    QPushButton* make = NewButton("造出題組", this);
    for (QWidget* w : std::initializer_list<QWidget*>{patternsCaption, patterns_, countCaption, count_, seedCaption, seed_})
        w->setFont(Chinese(16));
    auto* makeRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{patternsCaption, patterns_, countCaption, count_, seedCaption, seed_,
                                                      newSeed, make})
        makeRow->addWidget(w);

    status_ = new QLabel(this);
    status_->setFont(Chinese(16));
    status_->setWordWrap(true);

    QPushButton* open = NewButton("開啟…", this);
    QPushButton* save = NewButton("儲存…", this);
    QPushButton* pdf = NewButton("工作紙 PDF…", this);
    QPushButton* print = NewButton("列印…", this);
    start_ = NewButton("開始", this);
    start_->setDefault(true);
    QPushButton* close = NewButton("關閉", this);
    needSet_ = {save, pdf, print, start_};
    auto* fileRow = new QHBoxLayout;
    for (QPushButton* b : {open, save, pdf, print}) fileRow->addWidget(b);
    fileRow->addStretch();
    fileRow->addWidget(start_);
    fileRow->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(text_);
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
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(start_, &QPushButton::clicked, this, [this] {
        if (!set_) return;
        if (onStart) onStart(*set_);
        accept();
    });
    confirmReplace = [this] {
        QMessageBox box(QMessageBox::Question, U("開啟題組"), U("輸入的題目還沒有儲存，開啟檔案會取代它們。要取代嗎？"),
                        QMessageBox::NoButton, this);
        QPushButton* replace = box.addButton(U("取代"), QMessageBox::AcceptRole);
        box.addButton(U("取消"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == replace;
    };
    Check();
}

void QuestionSetDialog::SetText(const QString& text) { text_->setPlainText(text); }
QString QuestionSetDialog::Text() const { return text_->toPlainText(); }

void QuestionSetDialog::Say(const QString& text, bool fault)
{
    status_->setStyleSheet(fault ? QStringLiteral("color: #c00000") : QStringLiteral("color: navy"));
    status_->setText(text);
}

void QuestionSetDialog::Check()
{
    const TSetParse parse = ParseQuestionSet(Text().toUtf8());
    set_ = parse.set;
    for (QPushButton* b : std::as_const(needSet_)) b->setEnabled(set_.has_value());
    if (set_)
        Say(U("共 %1 題。").arg(set_->questions.size()), false);
    else if (Text().trimmed().isEmpty())
        Say(U("請輸入題目，或由進位造出，或開啟題組檔。"), false);
    else
        Say(DescribeSetFault(parse), true);
}

void QuestionSetDialog::MakeFromPatterns()
{
    const QStringList patterns = PatternsIn(patterns_->text());
    bool seedOk = false;
    const qulonglong seed = NormalizeEntry(seed_->text()).toULongLong(&seedOk);
    if (patterns.isEmpty() || !std::all_of(patterns.begin(), patterns.end(), IsCarryPattern)) {
        Say(U("進位要寫成「011, 110」：每個一至五位，只有 0 和 1。"), true);
        return;
    }
    if (!seedOk || seed > 0xFFFFFFFFull) {
        Say(U("種子要是 0 至 4294967295 的整數。"), true);
        return;
    }
    SetText(QString::fromUtf8(FormatQuestionSet(MakeQuestionSet(patterns, count_->value(), std::uint32_t(seed)))));
    kept_ = Text();
}

QString QuestionSetDialog::OpenFile(const QString& path)
{
    const TSetParse parse = LoadQuestionSet(path);
    if (!parse.set) {
        const QString why = DescribeSetFault(parse);
        Say(QFileInfo(path).fileName() + U("：") + why + U("（未載入，原有題目保留。）"), true);
        return why;
    }
    const bool unsaved = Text() != kept_ && !Text().trimmed().isEmpty();
    if (unsaved && confirmReplace && !confirmReplace()) {
        Say(U("沒有開啟檔案，輸入的題目保留。"), false);
        return U("沒有開啟檔案。");
    }
    SetText(QString::fromUtf8(FormatQuestionSet(*parse.set)));
    kept_ = Text();
    return {};
}

QString QuestionSetDialog::SaveFile(const QString& path)
{
    if (!set_) return status_->text();
    if (const platform::FileFailure failure = SaveQuestionSet(*set_, path)) {
        const QString why = DescribeFileFailure(failure);
        Say(U("無法儲存，原有的檔案不變：") + why, true);
        return why;
    }
    kept_ = Text();
    Say(U("已儲存 %1 題：").arg(set_->questions.size()) + path, false);
    return {};
}

QString QuestionSetDialog::SaveWorksheet(const QString& path)
{
    if (!set_) return status_->text();
    if (const platform::FileFailure failure = WriteWorksheetPdf(*set_, path)) {
        const QString why = DescribeFileFailure(failure);
        Say(U("無法儲存工作紙：") + why, true);
        return why;
    }
    Say(U("已儲存工作紙：") + path, false);
    return {};
}

void QuestionSetDialog::AskOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, U("開啟題組"), QString(), kSetFilter);
    if (!path.isEmpty()) OpenFile(path);
}

void QuestionSetDialog::AskSave()
{
    QString path = QFileDialog::getSaveFileName(this, U("儲存題組"), U("題組.txt"), kSetFilter);
    if (!path.isEmpty()) SaveFile(path);
}

void QuestionSetDialog::AskWorksheet()
{
    QString path = QFileDialog::getSaveFileName(this, U("儲存工作紙"), U("工作紙.pdf"), kPdfFilter);
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    SaveWorksheet(path);
}

void QuestionSetDialog::AskPrint()
{
    if (!set_) return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpWorksheetPrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(U("列印工作紙"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (PaintWorksheet(printer, *set_))
        Say(U("已送出列印。"), false);
    else
        Say(U("無法列印。"), true);
}

}  // namespace tarnby
