#include "pattern_hint.h"

#include <QStringList>
#include <array>

namespace uf_Tarnby {

namespace {
// The columns' names from the units up; a pattern button has at most five.
constexpr std::array<const char*, 9> kColumnNames{"個位", "十位", "百位", "千位", "萬位",
                                                  "十萬位", "百萬位", "千萬位", "億位"};
}  // namespace

QString ColumnName(int column)
{
    return column >= 0 && column < int(kColumnNames.size()) ? QString::fromUtf8(kColumnNames[std::size_t(column)])
                                                            : QString::number(column + 1);
}

QString CarryHint(const QString& pattern) { return PatternHint(pattern, QString::fromUtf8("進位")); }

QString PatternHint(const QString& pattern, const QString& word)
{
    QStringList carrying;
    // The last character is the units: read from the end.
    for (qsizetype k = 0; k < pattern.size() && k < qsizetype(kColumnNames.size()); ++k)
        if (pattern[pattern.size() - 1 - k] == QLatin1Char('1')) carrying << QString::fromUtf8(kColumnNames[k]);
    if (carrying.isEmpty()) return QString::fromUtf8("不用") + word;
    return carrying.join(QString::fromUtf8("、")) + word;
}

}  // namespace uf_Tarnby
