#pragma once
// Names echoed on a terminal. A file's name may hold any character but '/' and
// NUL; a newline or an escape sequence in one would forge lines or command the
// terminal. Control characters are written as `ls -b` writes them.
#include <QString>

namespace platform {

// text with its control characters and backslashes escaped: a newline is
// written \n, ESC \033, DEL \177, U+009B \302\233 (its bytes), a backslash
// \\ (except on Windows, where it separates a path's folders); every other
// character as it is.
QString TerminalSafe(const QString& text);

}  // namespace platform
