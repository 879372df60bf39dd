/*
 * Runs the export tool as a separate process and reports on it through the onProgress and
 * onFinished callbacks. The free functions prepare the run: DestinationFor settles the output
 * name, ExportArguments turns a request into a command line and ExportToolPath finds the program.
 * ExportJob then reads the tool's standard output line by line, and at the end words a failure
 * from that and from standard error.
 */
#include "export_job.h"

#include "lesson/interface/file_failure_text.h"
#include "lesson/interface/interface_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace uf_Tarnby {

namespace {
constexpr int kCancelGraceMs = 3000;
}

const std::vector<ExportFormat> ExportFormats = {
    {QT_TRANSLATE_NOOP("ExportJob", "MP4 影片 (*.mp4)"), ".mp4"},
    {QT_TRANSLATE_NOOP("ExportJob", "WebM 影片 (*.webm)"), ".webm"},
    {QT_TRANSLATE_NOOP("ExportJob", "GIF 動畫 (*.gif)"), ".gif"},
    {QT_TRANSLATE_NOOP("ExportJob", "PNG 畫格，存入新資料夾 (*)"), "/"},
    {QT_TRANSLATE_NOOP("ExportJob", "PNG 圖片：完成的算式 (*.png)"), ".png"},
};

const std::vector<ExportPicture> ExportPictures = {
    {QT_TRANSLATE_NOOP("ExportJob", "整個視窗"), false},
    {QT_TRANSLATE_NOOP("ExportJob", "只有方格（如「只看方格」）"), true},
};

QStringList ExportArguments(const ExportRequest& r)
{
    QStringList arguments = {QStringLiteral("--digits"),   QString::number(r.digits),
                             QStringLiteral("--question"), ExportedQuestion(r),
                             QStringLiteral("--speed"),    QString::number(r.speed),
                             QStringLiteral("--progress"), QStringLiteral("--out"),
                             r.out};
    // A folder of PNG frames has an output ending in "/", so it does not match here and is
    // exported as a run of frames.
    if (r.out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        arguments += {QStringLiteral("--still"), QStringLiteral("end")};  // the finished working, for a handout
    if (r.focus) arguments += QStringLiteral("--focus");
    return arguments;
}

QString ExportedQuestion(const ExportRequest& r) { return QuestionText({r.n, r.m, r.operation}); }

QString DestinationFor(const QString& chosen, int formatIndex)
{
    if (chosen.isEmpty() || formatIndex < 0 || formatIndex >= int(ExportFormats.size())) return {};
    const QString suffix = QString::fromUtf8(ExportFormats[formatIndex].suffix);
    QString out = chosen;
    while (out.size() > 1 && out.endsWith(QLatin1Char('/'))) out.chop(1);
    if (suffix == QLatin1String("/")) return out + suffix;
    // For MP4, "clip" becomes "clip.mp4" and "clip.MP4" stays as it is; for GIF, "clip.mp4"
    // becomes "clip.mp4.gif", since only the chosen format's suffix counts.
    if (!out.endsWith(suffix, Qt::CaseInsensitive)) out += suffix;
    return out;
}

QString FolderToOpen(const QString& out)
{
    const QString clean = QDir::cleanPath(out);
    // The test reads out and not clean, because cleanPath drops the trailing slash that marks a
    // folder of frames. That folder is itself the one to open; for "/a/clip.mp4" it is "/a".
    return out.endsWith(QLatin1Char('/')) ? QFileInfo(clean).absoluteFilePath() : QFileInfo(clean).absolutePath();
}

QString ExportToolPath()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tarnby-export"),
                                                         {QCoreApplication::applicationDirPath()});
    // When nothing is found, the path beside the application is still returned, so the start fails
    // with a message that names where the tool was expected.
    return found.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarnby-export"))
                           : found;
}

void AskExportToStop(QProcess& tool)
{
#if defined(Q_OS_WIN)
    // On Windows terminate() only posts a close message, which a console program without a window
    // does not receive, so the request goes through standard input.
    tool.write("cancel\n");
#else
    tool.terminate();
#endif
}

ExportJob::ExportJob(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments))
{
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { ReadProgress(); });
    QObject::connect(&process_, &QProcess::finished,
                     [this](int code, QProcess::ExitStatus status) { Finished(code, status); });
    QObject::connect(&process_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        // A process that fails to start emits no finished signal, so the failure is reported here.
        // Other errors are left out: a crash also reaches Finished, and onFinished would be called
        // twice.
        if (error == QProcess::FailedToStart && onFinished)
            onFinished(false, Tr("ExportJob", "無法啟動匯出程式 %1").arg(QDir::toNativeSeparators(program_)));
    });
}

ExportJob::~ExportJob()
{
    if (!Running()) return;
    // Waiting below can deliver signals, and their handlers would call back into a job that is
    // being destroyed.
    QObject::disconnect(&process_, nullptr, nullptr, nullptr);
    process_.kill();  // the tool leaves no partial file behind
    process_.waitForFinished(kCancelGraceMs);
}

void ExportJob::Start() { process_.start(program_, arguments_); }

void ExportJob::Cancel()
{
    if (!Running()) return;
    cancelled_ = true;
    AskExportToStop(process_);
    // The tool gets three seconds to stop by itself before it is killed. With process_ as the
    // context, the timer's call is dropped once the job is gone.
    QTimer::singleShot(kCancelGraceMs, &process_, [this] {
        if (Running()) process_.kill();
    });
}

void ExportJob::ReadProgress()
{
    // A line that has arrived only in part stays buffered until the rest comes. The lines
    // understood are "progress 12 240", passed on as two numbers, and "failed" with one word for
    // the kind.
    while (process_.canReadLine()) {
        const QList<QByteArray> parts = process_.readLine().trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == "progress" && onProgress) onProgress(parts[1].toInt(), parts[2].toInt());
        if (parts.size() == 2 && parts[0] == "failed") failure_ = platform::KindFromWord(QLatin1String(parts[1]));
    }
}

void ExportJob::Finished(int exitCode, QProcess::ExitStatus status)
{
    ReadProgress();  // the last lines, the failure's among them
    const bool ok = status == QProcess::NormalExit && exitCode == 0;
    QString message;
    // A cancelled export reports an empty message, as the user asked for the stop and there is no
    // error to explain.
    if (!ok && !cancelled_) {
        message = QString::fromUtf8(process_.readAllStandardError()).trimmed();
        message.remove(QStringLiteral("tarnby-export: "));
        // The tool's line is English: the kind it told is said in Chinese; a
        // failure that is not the file's (no encoder, ...) keeps its words.
        if (failure_ && *failure_ != platform::FileFailure::Kind::Other)
            message = DescribeFileFailure({*failure_, message});
        else if (failure_)
            message = Tr("ExportJob", "匯出時出了問題（%1）").arg(message);
        if (message.isEmpty()) message = Tr("ExportJob", "匯出程式意外結束");
    }
    if (onFinished) onFinished(ok, message);
}

}  // namespace uf_Tarnby
