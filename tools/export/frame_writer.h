#pragma once
// Where the frames of an export go, one after the other. Some formats look at
// every frame twice (the GIF picks its palette from the whole lesson first);
// the frames are drawn again for each pass. Failures throw ExportError.
#include "export_options.h"

#include <QImage>
#include <QIODevice>
#include <QRegion>
#include <memory>

namespace tarnby::exporting {

class FrameWriter {
public:
    virtual ~FrameWriter() = default;
    virtual int Passes() const { return 1; }
    virtual void BeginPass(int /*pass*/) {}
    // An opaque frame of the writer's size, Format_ARGB32_Premultiplied, and
    // where it differs from the frame added before (the first: all of it).
    virtual void Add(const QImage& frame, const QRegion& changed) = 0;
    virtual void Finish() = 0;
};

// MP4 (H.264, yuv420p, index at the front) or WebM (VP9) into the device.
// The MP4 is put together in a hidden scratch file in scratchFolder first.
std::unique_ptr<FrameWriter> MakeVideoWriter(QIODevice& device, Format format, QSize size, double fps,
                                             const QString& scratchFolder);
// An animated GIF with one palette chosen for the whole lesson.
std::unique_ptr<FrameWriter> MakeGifWriter(QIODevice& device, QSize size, double fps);
// Numbered PNG pictures in a folder: frame-000000.png is the lesson's first frame.
std::unique_ptr<FrameWriter> MakePngFolderWriter(const QString& folder);

QString PngFrameName(int frame);

}  // namespace tarnby::exporting
