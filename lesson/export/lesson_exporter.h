#pragma once
// The window's 匯出: a small button beside the pattern buttons, and Ctrl+S as
// a row of the window's key table.
// The question on the grid is exported at the speed set, to the file the
// save dialog names; a progress bar with a cancel button follows the export,
// and a short message names the finished file, with a button that opens its
// folder.
#include "export_job.h"
#include "lesson/window/uf_Tarnby.h"
#include "platform/file_places.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace uf_Tarnby {

class LessonExporter {
public:
    // The save dialog starts in the folder last exported to (places remembers it).
    explicit LessonExporter(TfMain& main, platform::FilePlaces places = platform::FilePlaces());
    ~LessonExporter();

    // The button's and Ctrl+S's action.
    void Export();
    bool Running() const { return job_ && job_->Running(); }
    // Per cent of the running export done, as its progress bar shows.
    int Percent() const { return percent_; }
    TButton* Button() const { return button_; }
    // The button's words read again in the interface's language.
    void RetranslateTexts();

    // The save dialog: the chosen path and the index of the chosen format in
    // ExportFormats, or an empty path when the teacher cancels. Replaceable
    // (tests answer it themselves).
    std::function<QString(const QString& suggested, int& format)> chooseFile;
    // The picture chosen in the save dialog, an index in ExportPictures; the
    // dialog offers the last one chosen first.
    int picture = 0;
    platform::FilePlaces places;
    // The tool run; replaceable, as the tool is found beside the program.
    QString toolPath;

    // What the export would ask for now (digits 0 when no question is on the grid).
    ExportRequest RequestFor(const QString& out) const;
    void Cancel();

private:
    void Finished(bool ok, const QString& out, const QString& message);

    TfMain& main_;
    TButton* button_ = nullptr;
    std::unique_ptr<ExportJob> job_;
    QPointer<QProgressDialog> progress_;
    int percent_ = 0;
};

}  // namespace uf_Tarnby
