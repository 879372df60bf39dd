#include "terminal_text.h"

namespace platform {

QString TerminalSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
#ifndef Q_OS_WIN
        // On Windows the backslash is the paths' separator and no name holds a
        // control character, so it stays as it is there.
        case '\\': out += QLatin1String("\\\\"); continue;
#endif
        case '\a': out += QLatin1String("\\a"); continue;
        case '\b': out += QLatin1String("\\b"); continue;
        case '\f': out += QLatin1String("\\f"); continue;
        case '\n': out += QLatin1String("\\n"); continue;
        case '\r': out += QLatin1String("\\r"); continue;
        case '\t': out += QLatin1String("\\t"); continue;
        case '\v': out += QLatin1String("\\v"); continue;
        default: break;
        }
        // The other C0 controls, DEL and the C1 controls (a terminal may take
        // U+009B as CSI): each byte of the character in octal.
        if (c.category() == QChar::Other_Control) {
            for (const char byte : QString(c).toUtf8())
                out += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(byte)), 3, 8, QLatin1Char('0'));
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace platform
