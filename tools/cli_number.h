#pragma once
// A number argument of a tool, within its bounds: digits only ("+7", "1e3"
// and "0x10" are no numbers here).
#include <QString>

namespace tarnby {

inline bool ParseNumber(const QString& text, qulonglong low, qulonglong high, qulonglong& out)
{
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok);
    if (!ok || v < low || v > high || text.startsWith(QLatin1Char('+'))) return false;
    out = v;
    return true;
}

}  // namespace tarnby
