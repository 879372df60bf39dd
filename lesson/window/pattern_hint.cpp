/*
 * Turns a pattern into the words of its button's hint: a hint listed with the operation's button
 * wins, otherwise the 1s become column names set into the operation's sentence. Texts are looked
 * up on each call, so a caller asks again when the language changes.
 */
#include "pattern_hint.h"

#include "lesson/interface/interface_text.h"

#include <QStringList>
#include <array>

namespace uf_Tarnby {

namespace {
// The columns' names from the units up; a pattern button has at most five.
const std::array<const char*, 9> kColumnNames{
    QT_TRANSLATE_NOOP("CarryHint", "個位"),   QT_TRANSLATE_NOOP("CarryHint", "十位"),
    QT_TRANSLATE_NOOP("CarryHint", "百位"),   QT_TRANSLATE_NOOP("CarryHint", "千位"),
    QT_TRANSLATE_NOOP("CarryHint", "萬位"),   QT_TRANSLATE_NOOP("CarryHint", "十萬位"),
    QT_TRANSLATE_NOOP("CarryHint", "百萬位"), QT_TRANSLATE_NOOP("CarryHint", "千萬位"),
    QT_TRANSLATE_NOOP("CarryHint", "億位")};
}  // namespace

QString ColumnName(int column)
{
    // Outside the nine names the result is a number counted from 1: column 9 gives "10".
    return column >= 0 && column < int(kColumnNames.size()) ? Tr("CarryHint", kColumnNames[std::size_t(column)])
                                                            : QString::number(column + 1);
}

QString PatternHint(const QString& pattern, TOperation op)
{
    for (const TPatternButtonPlace& place : op->patterns.buttons)
        if (place.hint && pattern == QString::fromUtf8(place.pattern)) return Tr("CarryHint", place.hint);
    // For "00101" k matches at 0 and 2, so the list becomes 個位, 百位.
    QStringList marked;
    // The last character is the units: read from the end.
    for (qsizetype k = 0; k < pattern.size() && k < qsizetype(kColumnNames.size()); ++k)
        if (pattern[pattern.size() - 1 - k] == QLatin1Char('1')) marked << Tr("CarryHint", kColumnNames[k]);
    const QString columns = marked.join(Tr("CarryHint", "、"));
    // A pattern without a 1, even an empty one, takes the sentence that needs no columns.
    return marked.isEmpty() ? Tr("CarryHint", op->patterns.noneAtWorkHint)
                            : Tr("CarryHint", op->patterns.atWorkHint).arg(columns);
}

}  // namespace uf_Tarnby
