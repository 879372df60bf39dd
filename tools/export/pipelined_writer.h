#pragma once
// A writer's work on a thread of its own: the frames are drawn on the main
// thread (where the scene lives) while the writer before them converts and
// encodes, through a queue of a few frames, so memory stays bounded however
// long the lesson. A failure of the writer comes back from the next Add or
// Finish as it was thrown; dropping the writer early (a cancelled or failed
// export) stops the thread and throws the waiting frames away.
#include "frame_writer.h"

#include <memory>

namespace tarnby::exporting {

// How many drawn frames may wait for the writer.
inline constexpr int kPipelineDepth = 1;

std::unique_ptr<FrameWriter> MakePipelinedWriter(std::unique_ptr<FrameWriter> writer, int depth = kPipelineDepth);

}  // namespace tarnby::exporting
