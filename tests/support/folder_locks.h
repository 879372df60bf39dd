#pragma once
// Whether a folder whose write permission is taken away refuses new files to
// this process. Not for root, who writes anyway; not on Windows, where a
// folder's read-only attribute does not stop files being made in it.
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace tarnby::testing {

inline bool FolderLocksHold()
{
#if defined(_WIN32)
    return false;
#else
    return ::geteuid() != 0;
#endif
}

}  // namespace tarnby::testing
