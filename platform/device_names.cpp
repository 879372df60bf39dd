/*
 * Decides from the text of a name alone, without touching the disk: the name is cut down to a
 * stem, then compared with whole names and with a prefix plus one digit.
 */
#include "device_names.h"

#include <QStringList>

namespace platform {

bool IsWindowsDeviceName(const QString& fileName)
{
    // Windows reads the name up to its first dot, without the spaces before it.
    QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' '))) stem.chop(1);
    // The comparisons below are case-sensitive, so "nul.txt" matches only once its stem is "NUL".
    stem = stem.toUpper();
    static const QStringList kWholeNames{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (kWholeNames.contains(stem)) return true;
    // Exactly four characters keeps at(3) in range and lets "COM10" through as an ordinary name.
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar number = stem.at(3);
    return (number >= QLatin1Char('0') && number <= QLatin1Char('9')) || number == QChar(0x00B9) ||
           number == QChar(0x00B2) || number == QChar(0x00B3);
}

}  // namespace platform
