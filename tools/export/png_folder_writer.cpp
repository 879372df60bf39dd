// Numbered PNG pictures, written by Qt's PNG writer at its fastest level: a
// frame and tarnby-trace's snapshot of the same moment are the same picture.
#include "export_error.h"
#include "frame_picture.h"
#include "frame_writer.h"

#include <QDir>
#include <QFile>

namespace tarnby::exporting {

QString PngFrameName(int frame) { return QStringLiteral("frame-%1.png").arg(frame, 6, 10, QLatin1Char('0')); }

namespace {

class PngFolderWriter : public FrameWriter {
public:
    explicit PngFolderWriter(const QString& folder) : folder_(folder) {}

    void Add(const QImage& image, const QRegion& /*changed*/) override
    {
        const QByteArray png = PngBytes(image, PngEffort::Fast);
        QFile file(QDir(folder_).filePath(PngFrameName(frame_++)));
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush())
            throw WriteError(file, errno);
    }

    void Finish() override {}

private:
    QString folder_;
    int frame_ = 0;
};

}  // namespace

std::unique_ptr<FrameWriter> MakePngFolderWriter(const QString& folder)
{
    return std::make_unique<PngFolderWriter>(folder);
}

}  // namespace tarnby::exporting
