#pragma once
// The names Windows keeps for its devices in every folder: CON, PRN, AUX, NUL,
// CONIN$, CONOUT$, COM0-9 and LPT0-9 (and COM or LPT with ¹ ² ³), in any case,
// with or without an extension and trailing spaces before it. "nul.txt" there
// is the null device, not a file: a save to it would vanish and report success.
#include <QString>

namespace platform {

// fileName is the last part of a path.
bool IsWindowsDeviceName(const QString& fileName);

}  // namespace platform
