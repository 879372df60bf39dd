/*
 * Puts an export button and a Ctrl+S row on the lesson window, both leading to Export(). Export()
 * turns away a second run while one is going, checks that a question is on the grid, asks
 * chooseFile for a destination, and hands RequestFor()'s snapshot to an ExportJob. The job's
 * callbacks then carry its progress into percent_ and the progress dialog, and its end into
 * Finished(), which takes the dialog down and tells the teacher.
 */
#include "lesson_exporter.h"

#include "lesson/interface/file_failure_text.h"
#include "lesson/interface/file_kinds.h"
#include "lesson/interface/interface_text.h"
#include "lesson/window/side_buttons.h"
#include "platform/services.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QFileInfo>
#include <QKeySequence>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QWidget>

namespace uf_Tarnby {

namespace {

const QKeySequence kExportKey(Qt::CTRL | Qt::Key_S);

// Counts from the panel on show: PatternPanels[2] visible gives 3, and the first visible one wins.
// With none visible it gives 0, which Export() takes as no question.
int ShownDigitCount(const TfMain& main)
{
    for (int i = 0; i < kDigitCounts; ++i)
        if (main.PatternPanels[i]->Visible()) return i + 1;
    return 0;
}

// Returns an empty path on cancel and leaves format and picture as they were; both are written
// only after the teacher accepts.
QString SaveDialog(QWidget* parent, const QString& suggested, int& format, int& picture)
{
    QStringList filters;
    for (const ExportFormat& f : ExportFormats) filters += Tr("ExportJob", f.filter);
    QFileDialog dialog(parent, Tr("LessonExporter", "匯出這一課"), suggested, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog on every system: a system's dialog takes no row of ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::LookIn, Tr("LessonExporter", "位置："));
    dialog.setLabelText(QFileDialog::FileName, Tr("LessonExporter", "檔名："));
    dialog.setLabelText(QFileDialog::FileType, Tr("LessonExporter", "類型："));
    dialog.setLabelText(QFileDialog::Accept, Tr("LessonExporter", "儲存"));
    dialog.setLabelText(QFileDialog::Reject, Tr("LessonExporter", "取消"));
    auto* pictures = new QComboBox(&dialog);
    for (const ExportPicture& p : ExportPictures) pictures->addItem(Tr("ExportJob", p.label));
    pictures->setCurrentIndex(picture);
    // Under the file type, as one more row of the dialog's own grid.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        auto* label = new QLabel(Tr("LessonExporter", "畫面："), &dialog);
        label->setBuddy(pictures);
        grid->addWidget(label, row, 0);
        grid->addWidget(pictures, row, 1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The filter comes back as text; its place in the list, built in ExportFormats' order, is the
    // format's index.
    format = int(filters.indexOf(dialog.selectedNameFilter()));
    picture = pictures->currentIndex();
    return dialog.selectedFiles().front();
}

}  // namespace

void LessonExporter::RetranslateTexts()
{
    button_->SetText(Tr("LessonExporter", "匯出"));
    button_->SetHint(Tr("LessonExporter", "把這一題的示範存成影片、動畫或圖片 (Ctrl+S)"));
}

LessonExporter::LessonExporter(TfMain& main, platform::FilePlaces filePlaces) : places(filePlaces), main_(main)
{
    toolPath = ExportToolPath();
    button_ = new TButton(&main);
    button_->SetParent(&main);
    // Under the own-question controls, in the pattern panel's free part.
    button_->SetSize(SideButtons::kWidth, SideButtons::kHeight);
    button_->SetPosition(SideButtons::kX, SideButtons::Y(kExportRow));
    RetranslateTexts();
    button_->SetFontSize(SideButtons::kFontSize);
    button_->SetShowHint(true);
    button_->OnClick = [this](TObject*) { Export(); };
    chooseFile = [this](const QString& suggested, int& format) {
        return SaveDialog(main_.Window(), suggested, format, picture);
    };
    // A row of the window's key table, as every lesson key: it works whether
    // or not the window manager has made the window active.
    main_.Keys().Add(kExportKey, [this] { Export(); });
}

LessonExporter::~LessonExporter()
{
    // The key's handler holds this, so it has to go before the exporter does.
    main_.Keys().Remove(kExportKey);
    // progress_ is a QPointer: already null if the window destroyed the dialog first, so it is not
    // deleted twice.
    if (progress_) delete progress_.data();
}

ExportRequest LessonExporter::RequestFor(const QString& out) const
{
    ExportRequest r;
    // One positive number is enough: 0 and 5 count as a question, while 0 and 0 leave the default
    // request with digits 0.
    if (main_.CommonN <= 0 && main_.CommonM <= 0) return r;  // no question yet
    r.digits = ShownDigitCount(main_);
    r.n = main_.CommonN;
    r.m = main_.CommonM;
    r.operation = main_.CommonOperation;
    r.speed = int(main_.tbTime_Scale->Value());
    r.out = out;
    // picture is a public member, so its range is checked first; an index outside ExportPictures
    // gives focus false.
    r.focus = picture >= 0 && picture < int(ExportPictures.size()) && ExportPictures[std::size_t(picture)].focus;
    return r;
}

void LessonExporter::Export()
{
    if (Running()) {
        if (progress_) progress_->raise();
        return;
    }
    if (RequestFor({}).digits == 0) {
        platform::ShowMessage(main_.runtime(), Tr("LessonExporter", "請先按一個進位模式，出一道題目，再匯出。"));
        return;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        places.Start(kExportFiles, ExportedQuestion(RequestFor({})), documents);
    int format = 0;
    const QString chosen = chooseFile(suggested, format);  // sets the format: read it after
    const QString out = DestinationFor(chosen, format);
    if (out.isEmpty()) return;
    places.Used(kExportFiles, out);
    // A name that is not a regular file is never replaced (a folder of frames
    // is checked by the tool, which takes an empty folder).
    if (const platform::FileFailure problem = platform::DestinationProblem(out);
        problem && !out.endsWith(QLatin1Char('/'))) {
        platform::ShowMessage(main_.runtime(), Tr("LessonExporter", "無法匯出：%1").arg(DescribeFileFailure(problem)));
        return;
    }

    job_ = std::make_unique<ExportJob>(toolPath, ExportArguments(RequestFor(out)));
    if (QWidget* window = main_.Window()) {
        // cleanPath drops a folder's trailing slash: "lesson/frames/" gives "frames", where
        // fileName() on the raw path would be empty.
        const QString name = QFileInfo(QDir::cleanPath(out)).fileName();
        progress_ = new QProgressDialog(Tr("LessonExporter", "正在匯出 %1 …").arg(name), Tr("LessonExporter", "取消"), 0,
                                        100, window);
        progress_->setWindowTitle(Tr("LessonExporter", "匯出"));
        progress_->setWindowModality(Qt::NonModal);  // the lesson goes on meanwhile
        progress_->setMinimumDuration(0);
        // Reaching 100 must not close or reset the dialog: it stays until Finished() has the
        // tool's result.
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        QObject::connect(progress_, &QProgressDialog::canceled, [this] { Cancel(); });
        progress_->show();
    }
    percent_ = 0;
    job_->onProgress = [this](int done, int total) {
        // 45 of 180 gives 25. The product is taken in long long, as 100 times a large int would
        // overflow; a total of 0 keeps the last percentage.
        if (total > 0) percent_ = int(100LL * done / total);
        if (progress_) progress_->setValue(percent_);
    };
    // out is captured by value because the callback can run after Export() has returned; both
    // callbacks are set before Start() so that no report is missed.
    job_->onFinished = [this, out](bool ok, const QString& message) { Finished(ok, out, message); };
    job_->Start();
}

void LessonExporter::Cancel()
{
    if (job_) job_->Cancel();
}

// Three endings: success offers to open the folder, a failure with a message is shown, and an
// empty message, as after a cancel, says nothing.
void LessonExporter::Finished(bool ok, const QString& out, const QString& message)
{
    if (progress_) {
        progress_->hide();  // before the message, whose own loop would keep it on screen
        progress_->deleteLater();
    }
    // Cleared at once, as deleteLater() leaves the dialog alive until the event loop gets to it.
    progress_ = nullptr;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(out));
    if (ok) {
        if (platform::AskMessage(main_.runtime(), Tr("LessonExporter", "已匯出：%1").arg(shown),
                                 Tr("LessonExporter", "打開資料夾")))
            platform::OpenFolder(main_.runtime(), FolderToOpen(out));
    } else if (!message.isEmpty())
        platform::ShowMessage(main_.runtime(), Tr("LessonExporter", "匯出失敗，沒有留下檔案：%1").arg(message));
}

}  // namespace uf_Tarnby
