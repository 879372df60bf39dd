#pragma once
// One export from start to end: the lesson played on the virtual clock frame
// by frame, each frame drawn and handed to the format's writer, the finished
// output put in place.
#include "export_options.h"
#include "platform/safe_files.h"

#include <atomic>
#include <functional>
#include <iosfwd>

namespace tarnby::exporting {

struct Progress {
    int done = 0, total = 0;  // frames drawn, counting every pass
};

struct RunHooks {
    const std::atomic<bool>* cancel = nullptr;         // set from outside to stop early
    std::function<void(const Progress&)> onProgress;  // after every frame
    std::function<void(platform::FileFailure::Kind)> onFailure;  // before a failure's exit 1
};

// Returns the process's exit code: 0 done, 1 failed or cancelled (one line on
// err, nothing left behind), 2 an argument that cannot be followed.
int Run(const Options& options, std::ostream& out, std::ostream& err, const RunHooks& hooks = {});

}  // namespace tarnby::exporting
