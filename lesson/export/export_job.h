#pragma once
// One export from the window: tarnby-export run as its own process (so the
// lesson on screen goes on undisturbed), its progress read from its output,
// cancelled on request. The arguments go to the process as a list, never
// through a shell.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "lesson/questions/own_question.h"
#include "platform/safe_files.h"

namespace uf_Tarnby {

// What the window asks the tool for: the question on the grid at the speed
// set, into the destination the teacher chose.
struct ExportRequest {
    int digits = 0;
    int n = 0, m = 0;
    int speed = 0;
    QString out;  // a file, or a folder ending in '/'
    bool focus = false;  // the grid and the row under it, as the focus view shows them
    TOperation operation;  // the question's, whatever the lesson's buttons say
};
QStringList ExportArguments(const ExportRequest& request);
// The question as the tool and a file name write it: "934-869".
QString ExportedQuestion(const ExportRequest& request);

// The formats the save dialog offers, in its order: the dialog's filter and
// the destination it makes of the chosen name.
struct ExportFormat {
    const char* filter;  // "MP4 影片 (*.mp4)"
    const char* suffix;  // ".mp4"; "/" for a folder of frames
};
extern const std::vector<ExportFormat> ExportFormats;
QString DestinationFor(const QString& chosen, int formatIndex);

// The pictures the save dialog offers, in its order: the whole window, or the
// grid alone.
struct ExportPicture {
    const char* label;
    bool focus;
};
extern const std::vector<ExportPicture> ExportPictures;

// The folder the button after an export opens: the file's, or the new folder
// of frames itself.
QString FolderToOpen(const QString& out);

// tarnby-export beside the running program.
QString ExportToolPath();

// Asks a running tarnby-export to stop between two frames and remove what it
// wrote: SIGTERM, or on Windows (which has no such signal for a console
// program) the line "cancel" on its input.
void AskExportToStop(QProcess& tool);

class ExportJob {
public:
    ExportJob(QString program, QStringList arguments);
    ~ExportJob();

    void Start();
    // Asks the tool to stop (it removes what it wrote); it is ended outright
    // if it has not stopped after a few seconds.
    void Cancel();
    bool Running() const { return process_.state() != QProcess::NotRunning; }

    std::function<void(int done, int total)> onProgress;
    // ok: the file is in place; otherwise why not, in Chinese when the tool
    // told the kind of failure (empty when cancelled).
    std::function<void(bool ok, const QString& message)> onFinished;

private:
    void ReadProgress();
    void Finished(int exitCode, QProcess::ExitStatus status);

    QString program_;
    QStringList arguments_;
    QProcess process_;
    bool cancelled_ = false;
    std::optional<platform::FileFailure::Kind> failure_;  // the tool's "failed KIND" line
};

}  // namespace uf_Tarnby
