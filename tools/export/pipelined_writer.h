#pragma once
// A writer's work on a thread of its own: the frames are drawn on the main
// thread (where the scene lives) while the writer converts and encodes the
// one before; the queue between them is bounded, so memory stays bounded
// however long the lesson. A failure of the writer comes back from the next Add or
// Finish as it was thrown; dropping the writer early (a cancelled or failed
// export) stops the thread and throws the waiting frames away.
#include "frame_writer.h"

#include <memory>

namespace tarnby::exporting {

// How many drawn frames may wait for the writer while the next is drawn:
// none, the writer takes each as the next is begun (each 1080p frame waiting
// would cost 8 MB).
inline constexpr int kPipelineDepth = 0;

std::unique_ptr<FrameWriter> MakePipelinedWriter(std::unique_ptr<FrameWriter> writer, int depth = kPipelineDepth);

}  // namespace tarnby::exporting
