#pragma once
// How the program talks to the display, settled before the application object
// exists (Qt reads these settings once, when it connects).

namespace platform {

// On X11, frames go to the server through the connection instead of a shared
// memory segment. A frame of this program changes a few small rectangles; with
// shared memory every frame also waited for the server to finish reading the
// segment, and that wait (a wake-up of another process) made the slowest frames
// three times slower and doubled the CPU an animated lesson takes. A setting the
// user made in the environment is kept. No effect on other platforms.
void PrepareDisplayConnection();

// No screen at all (tools, tests, benchmarks, fuzzers): Qt's offscreen platform, and a
// private runtime folder when the session has none, so Qt does not complain of it.
// On Windows the system's own platform, which needs no visible window.
void PrepareHeadlessDisplay();

}  // namespace platform
