/*
 * Carries out one export and turns its outcome into an exit code and a line of text. Run loads the
 * set, measures the lesson, then hands over to WriteStill or WriteFrames, which play the lesson to
 * each moment and draw it. One seed serves the measuring and every playing, so that they concern
 * the same questions. Both writers call Commit last, so an exception on the way leaves the
 * destination uncommitted.
 */
#include "export_run.h"

#include "destination.h"
#include "export_error.h"
#include "frame_picture.h"
#include "frame_writer.h"
#include "lesson_player.h"
#include "pipelined_writer.h"
#include "platform/terminal_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <ostream>
#include <random>

namespace tarnby::exporting {

namespace {

// Not an ExportError, so it passes the handler in WriteFrames unchanged and Run can report it in
// its own words.
struct Cancelled {};

// Seconds as people write them: 26.5, 40, 12.267 (to the millisecond).
std::string Seconds(double seconds)
{
    // Three decimals are always printed, so the pattern finds zeros after the point first:
    // "40.000" loses ".000" and keeps the zero of 40.
    return QString::number(std::round(seconds * 1000) / 1000, 'f', 3)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
        .toStdString();
}

std::unique_ptr<FrameWriter> MakeWriter(const Options& o, Destination& destination)
{
    switch (o.format) {
    case Format::Mp4:
    case Format::WebM:
        return MakeVideoWriter(destination.File(), o.format, o.size, o.fps, QFileInfo(o.out).absolutePath());
    case Format::Gif: return MakeGifWriter(destination.File(), o.size, o.fps);
    case Format::PngFolder: return MakePngFolderWriter(destination.FolderPath());
    case Format::Still: break;
    }
    // Run sends stills to WriteStill, so WriteFrames does not get this null.
    return nullptr;
}

void WriteStill(const Options& o, std::uint32_t seed, double length)
{
    const double at = o.stillAtEnd ? length : o.stillAt;
    // Checked before the destination is opened, so a moment past the end creates no temporary
    // file.
    if (at > length)
        throw ArgumentError("--still " + Seconds(o.stillAt) + " is after the lesson's end (" + Seconds(length) +
                            " s)");
    Destination destination(o.out);
    LessonPlayer player(o, seed);
    player.PlayTo(at);
    const QByteArray png = PngBytes(DrawFrame(player.lesson().main()).image);
    // A short write counts as a failure too, not only -1.
    if (destination.File().write(png) != png.size()) {
        const ExportError failure = WriteError(destination.File(), errno);
        throw ExportError(destination.Failure(failure.what()), failure.kind);
    }
    destination.Commit();
}

void WriteFrames(const Options& o, std::uint32_t seed, int frames, const RunHooks& hooks)
{
    // Stays outside the try: errors from the constructor and from Commit already name the
    // destination, and the handler would name it twice.
    Destination destination(o.out);
    try {
        // Lives inside the try, so the writer is gone before Commit puts the output in place.
        std::unique_ptr<FrameWriter> writer = MakePipelinedWriter(MakeWriter(o, destination));
        // Counts the frames of all passes: 300 frames in two passes make 600 steps.
        Progress progress{0, frames * writer->Passes()};
        for (int pass = 0; pass < writer->Passes(); ++pass) {
            writer->BeginPass(pass);
            LessonPlayer player(o, seed);  // every pass plays the same lesson again
            platform::RenderedPicture frame;
            LessonPlayer::PictureState drawnAt;
            for (int k = 0; k < frames; ++k) {
                if (hooks.cancel && hooks.cancel->load()) throw Cancelled{};
                // The time is worked out from k, not summed up, so rounding errors do not grow. At
                // 30 frames a second, frame 45 is at 1.5 s.
                player.PlayTo(k / o.fps);
                // A still moment (a pause, the hold) hands the writer the
                // picture before again, the same pixels: neither drawn nor
                // converted again, still encoded with its own timestamp.
                if (frame.image.isNull() || player.State() != drawnAt) {
                    frame = {};  // its pixels go while the next are drawn, if the writer is done with them
                    frame = DrawFrame(player.lesson().main());
                    drawnAt = player.State();
                    writer->Add(frame.image, frame.changed);
                } else {
                    // The empty region says that nothing changed since the picture before.
                    writer->Add(frame.image, QRegion());
                }
                ++progress.done;
                if (hooks.onProgress) hooks.onProgress(progress);
            }
        }
        // Must come before Commit, and inside the try so that a failure here also names the
        // destination.
        writer->Finish();
    } catch (const ExportError& e) {
        throw ExportError(destination.Failure(e.what()), e.kind);
    }
    destination.Commit();
}

}  // namespace

int Run(const Options& given, std::ostream& out, std::ostream& err, const RunHooks& hooks)
{
    // A copy, because LoadSet replaces the questions.
    Options o = given;
    // Drawn once, here: a fresh draw for each pass could give each a different lesson.
    const std::uint32_t seed = o.seed ? *o.seed : std::random_device{}();
    try {
        LoadSet(o);
        const double length = LessonLength(o, seed);
        const int frames = FrameCount(length, o.fps);
        if (o.format == Format::Still) {
            WriteStill(o, seed, length);
            out << "tarnby-export: wrote " << platform::TerminalSafe(QDir::toNativeSeparators(o.out)).toStdString() << '\n';
        } else {
            WriteFrames(o, seed, frames, hooks);
            out << "tarnby-export: wrote " << platform::TerminalSafe(QDir::toNativeSeparators(o.out)).toStdString() << " (" << frames
                << " frames, " << Seconds(frames / o.fps) << " s)\n";
        }
        return 0;
    } catch (const ArgumentError& e) {
        err << "tarnby-export: " << e.what() << '\n';
        return 2;
    } catch (const ExportError& e) {
        err << "tarnby-export: " << e.what() << '\n';
        // Only export failures reach this hook; a bad argument or a cancelled export does not.
        if (hooks.onFailure) hooks.onFailure(e.kind);
        return 1;
    } catch (const Cancelled&) {
        err << "tarnby-export: cancelled; nothing was written\n";
        return 1;
    }
}

}  // namespace tarnby::exporting
