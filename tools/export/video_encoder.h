#pragma once
// The video encoders as the export opens them: H.264 for MP4 and VP9 for
// WebM, yuv420p tagged BT.709. The benchmark's encoder-alone floor opens the
// very same one.
#include "av_common.h"
#include "export_options.h"

#include <QSize>

namespace tarnby::exporting {

// Throws ExportError when this FFmpeg lacks the encoder or cannot start it.
av::Codec OpenVideoEncoder(Format format, QSize size, double fps, bool globalHeader);

}  // namespace tarnby::exporting
