#pragma once
// Start-up work that puts nothing on the screen waits until the window's first
// frame is there: the lesson is on the board that much sooner.
#include <functional>

class QWidget;

namespace platform {

// Calls `then` once, from the event loop, after the first frame that paints
// `window` (its first expose while shown) has been drawn and handed to the
// display. `window` must be shown; if it goes before that frame, nothing is called.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace platform
